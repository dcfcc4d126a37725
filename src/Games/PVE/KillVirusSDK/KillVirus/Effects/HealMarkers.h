#pragma once

#include "Engine/Drawing/SpriteRenderer.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Common/ShotClock.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/BaseVirus.h"

namespace KillVirus {

/// One rising cross.
class VirusAddLevelEffect final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override { fields("_spriteRenderer", _spriteRenderer); }
    void Initi(ColorLevel level);

private:
    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
};

/// Lets one stream of markers rise from the virus on its object for as long as any source heals it.
class VirusCureEffect final : public Engine::Component {
public:
    void StartHealthEffect(const ICure& source);
    void StopHealthEffect(const ICure& source);

private:
    void Activated() override;
    void Tick() override;
    void AddMarker();
    void RaiseMarkers();

    static constexpr float _duration = 0.25f; // between markers
    std::vector<Engine::Ref<VirusAddLevelEffect>> _activeEffects;
    std::vector<const ICure*> _cacheBools; // the sources; only ever compared
    float _scaleX = 1;
    ShotClock _totalTime;
};

} // namespace KillVirus
