#pragma once

#include "Engine/Drawing/SpriteRenderer.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/VirusEnums.h"

// The lines that a virus draws to what it acts on. Its taker places each again in every frame.
namespace KillVirus {

class VirusCureLevelLineEffect final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override { fields("_spriteRenderer", _spriteRenderer); }
    void UpdateLine(const Engine::SceneObject& start, const Engine::SceneObject& end, ColorLevel level);

private:
    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
};

class VirusForceLineEffect final : public Engine::Component {
public:
    void UpdateLine(const Engine::SceneObject& start, const Engine::SceneObject& end);
};

/// A strip that repeats its picture, and scrolls it towards its start while the drain runs.
class VampireLine final : public Engine::Graphic {
public:
    void Bind(Engine::Fields& fields) override;
    void Draw(Engine::Painter& painter) override;
    Engine::Box Bounds() const override;

    void UpdateLine(const Engine::SceneObject& start, const Engine::SceneObject& end, bool isRect);
    /// In repeats of the picture.
    float Scroll() const { return _rectX; }

private:
    void Activated() override;
    void Tick() override;

    Engine::SpritePtr lineImage;
    float moveSpeed = 1;    // repeats a second
    float _originScale = 1; // the length of one repeat
    float _width = 0;       // in repeats
    float _rectX = 0;
    bool _isRect = false;
};

} // namespace KillVirus
