#pragma once

#include "Games/PVE/KillVirusSDK/KillVirus/Common/ShotClock.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Effects/PartActions.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/Kinds/Virus.h"

// The kinds whose own action only moves their parts or their size.
namespace KillVirus::Enemy::Entity {

class NormalVirus final : public Virus {
public:
    NormalVirus() : Virus(VirusName::NormalVirus, Markers::UntilFull) {}
    void Bind(Engine::Fields& fields) override;
    void RunAway() override;

private:
    Engine::Ref<Engine::SceneObject> _top, _bottom;
};

/// Turns its armour one notch at a time. `VirusCollision` lets it barge through smaller viruses.
class CollisionVirus final : public Virus {
public:
    CollisionVirus() : Virus(VirusName::CollisionVirus) {}
    void Bind(Engine::Fields& fields) override;
    void Born(const VirusData& virusData) override;
    void RunAway() override;

private:
    void Tick() override;

    static constexpr float _rotateDuration = 3; // of the rest between turns
    Engine::Ref<Engine::SceneObject> _rotateTransform;
    ShotClock _totalTime;
    float _totalAngle = 0; // left of the present turn
    bool _isRotate = false;
};

/// Divides into three.
class ThreePointsVirus final : public Virus {
public:
    ThreePointsVirus() : Virus(VirusName::ThreePointsVirus, Markers::UntilFull) {}
    void Bind(Engine::Fields& fields) override;
    void Born(const VirusData& virusData) override;
    void RunAway() override;

private:
    std::vector<Engine::Ref<VirusScaleAction>> _scaleActions;
};

/// Swims head first, with a kick now and then.
class LaunchVirus final : public Virus {
public:
    LaunchVirus() : Virus(VirusName::LaunchVirus) {}
    void Bind(Engine::Fields& fields) override;
    void Born(const VirusData& virusData) override;
    void RunAway() override;

private:
    void Tick() override;

    static constexpr float _lanuchDuration = 5;
    Engine::Ref<Engine::SceneObject> _lanuch, _virus;
    ShotClock _totalTime;
};

/// Puffs itself up to twice its size, collider and all.
class ExpansionVirus final : public Virus {
public:
    ExpansionVirus() : Virus(VirusName::ExpansionVirus) {}
    void Bind(Engine::Fields& fields) override;
    void Born(const VirusData& virusData) override;
    void RunAway() override;

private:
    void Tick() override;

    static constexpr float _runAwayDuration = 3;
    Engine::Ref<Engine::SceneObject> rotateTransform;
    ShotClock _totalTime;
};

} // namespace KillVirus::Enemy::Entity
