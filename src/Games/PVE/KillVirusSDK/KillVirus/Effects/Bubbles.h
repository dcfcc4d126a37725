#pragma once

#include "Engine/Drawing/SpriteRenderer.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/VirusEnums.h"

namespace KillVirus {

/// A dot that grows and shrinks.
class BubbleEffect final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override { fields("_spriteRenderer", _spriteRenderer); }

    void Initi(float minScale, float maxScale, ColorLevel index, int sortIndex);
    void SetSprite(ColorLevel index);

private:
    void Tick() override;

    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
    float _minScale = 0, _maxScale = 1, _curScale = 1;
    bool _isZoomOut = false; // growing
};

/// The bubbles around a virus. The larger it is, the likelier it has some.
class BubbleEffectMrg final : public Engine::Component {
public:
    void Initi(int sortIndex, SplitLevel splitLevel, ColorLevel colorLevel);
    void SetBubbleSprite(ColorLevel colorLevel);

private:
    std::vector<Engine::Ref<BubbleEffect>> _bubbleObjects;
};

} // namespace KillVirus
