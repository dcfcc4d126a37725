#pragma once

#include "Games/PVE/KillVirusSDK/KillVirus/Effects/LinkLines.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Effects/PartActions.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/Kinds/Virus.h"

// The kinds that change in phases, or reach out to the ship.
namespace KillVirus::Enemy::Entity {

/// Alternates calm stretches with bursts of twice its speed.
class FastVirus final : public Virus {
public:
    FastVirus() : Virus(VirusName::FastVirus) {}
    void Bind(Engine::Fields& fields) override;
    void Born(const VirusData& virusData) override;
    void RunAway() override;
    /// One frame of a burst.
    void SpeedUp();

private:
    void Tick() override;

    Engine::Ref<Engine::SceneObject> _virus1, _virus2;
    float _duration = 0;                  // of the present calm
    float _totalTime = 0, _speedTime = 0; // of the calm and of the burst; both carry over into the next life
    float _rotateSpeed = 0;
    float _speedMul = 1;
    bool _isSpeed = false;
};

/// Slows the ship while that is near.
class SlowDownVirus final : public Virus {
public:
    SlowDownVirus() : Virus(VirusName::SlowDownVirus) {}
    void Bind(Engine::Fields& fields) override;
    void RunAway() override;

private:
    void Release() override;

    Engine::Ref<Engine::SceneObject> _rotateTransform;
    float _slowDownRadius = 4;
    Engine::Ref<VirusForceLineEffect> _forceLine;
};

/// Alternates wandering with hunting the ship.
class TrackingVirus final : public Virus {
public:
    TrackingVirus() : Virus(VirusName::TrackingVirus) {}
    void Bind(Engine::Fields& fields) override;
    void Born(const VirusData& virusData) override;
    /// Begins a hunt.
    void RunAway() override;

private:
    void Tick() override;
    void BeginPhase(bool tracking);
    void FadeInTurn(void (VirusFadeAction::*fade)(float));

    std::vector<Engine::Ref<VirusFadeAction>> _fadeTransform;
    float _trackDuration = 0, _wanderDuration = 0;
    float _totalTime = 0;
    bool _isTracking = false;
};

/// Alternates hiding behind its shield, where nothing hurts it, with showing its health.
class DefendingVirus final : public Virus {
public:
    DefendingVirus() : Virus(VirusName::DefendingVirus) {}
    void Bind(Engine::Fields& fields) override;
    void Born(const VirusData& virusData) override;
    void RunAway() override;

private:
    bool IsInvincible() const override { return _invincible; }
    void BeginPhase(bool shielded);
    Engine::Routine MoveShield(bool shielded);

    std::vector<Engine::Ref<VirusFadeAction>> _fadeViruss;
    float _invincibleDuration = 0, _noinvincibleDuration = 0;
    float _totalTime = 0;
    bool _invincible = true; // changes only once the shield has finished moving
    bool _isFaded = false;   // the shield is moving
};

} // namespace KillVirus::Enemy::Entity
