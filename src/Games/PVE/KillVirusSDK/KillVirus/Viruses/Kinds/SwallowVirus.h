#pragma once

#include "Games/PVE/KillVirusSDK/KillVirus/Common/ShotClock.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Effects/PartActions.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/Kinds/Virus.h"

namespace KillVirus::Enemy::Entity {

/// Swallows a smaller, weaker one of its kind that lies wholly inside it, and then produces one of its own size.
class SwallowVirus final : public Virus {
public:
    SwallowVirus() : Virus(VirusName::SwallowVirus, Markers::UntilFull) {}
    void Bind(Engine::Fields& fields) override;
    void Born(const VirusData& virusData) override;
    void RunAway() override;

    /// Answers the growth of the newborn, which is also over if that one dies.
    Engine::Tween Produce();

private:
    void Tick() override;
    bool IsInvincible() const override { return _invincible; }
    void Release() override;

    SwallowVirus* NearestInside() const;
    bool CanSwallow(const SwallowVirus& prey) const;
    Engine::Routine Swallow();
    void SetSwallowing(bool swallowing);

    // On the prey's side.
    void BeSwallowed();
    void BeFreed();

    static constexpr float _duration = 0.1f; // between scans
    Engine::Ref<VirusPingPongAction> _top, _bottom;
    ShotClock _totalTime;
    bool _isRunAway = false; // from a swallow until the newborn is grown
    bool _invincible = false;
    Engine::LifeRef<SwallowVirus> m_Prey;
    Engine::LifeRef<SwallowVirus> m_Swallower;
    Engine::Tween m_Vanishing;
};

} // namespace KillVirus::Enemy::Entity
