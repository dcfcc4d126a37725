#pragma once

#include "Engine/Content/Fields.h"

namespace KillVirus {

/// Swells the virus on its object for a few frames after a hit.
class VirusHurtEffect final : public Engine::Component {
public:
    void StartHurtEffect();

private:
    void Activated() override;
    void Tick() override;

    bool _isScale = false;
    int _count = 0;
};

/// Wobbles a virus's membrane.
class VirusEffect final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override { fields("ring", ring); }

private:
    void Activated() override;
    void Tick() override;

    static constexpr float _scaleOffset = 0.05f;
    Engine::Ref<Engine::SceneObject> ring;
    float _totalTime = 0, _phase = 0; // radians
};

} // namespace KillVirus
