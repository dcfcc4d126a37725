#pragma once

#include "Engine/Drawing/SpriteRenderer.h"

namespace KillVirus {

/// A pickup's time in the scene: steady at first, then blinking, then gone.
class PropEffect final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;

    /// Begins a steady phase of that many seconds.
    void Initi(float duration);

private:
    void Activated() override;
    void Tick() override;
    void Blink();

    Engine::Ref<Engine::SceneObject> rotateObj;
    Engine::Ref<Engine::SpriteRenderer> propObj;
    float _duration = 0;
    float _totalTime = 0;   // in the present phase
    bool _isUpdate = false; // steady
    int _num = 0;           // frames of blinking
};

} // namespace KillVirus
