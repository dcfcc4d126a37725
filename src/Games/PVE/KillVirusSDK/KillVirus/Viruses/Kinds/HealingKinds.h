#pragma once

#include "Games/PVE/KillVirusSDK/KillVirus/Common/ShotClock.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Effects/LinkLines.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/Kinds/Virus.h"

namespace KillVirus::Enemy::Entity {

/// Heals in pulses. The patients are those around it when a pulse begins, for as long as they stay near.
class CureVirus final : public Virus, public ICure {
public:
    CureVirus() : Virus(VirusName::CureVirus) {}
    void Bind(Engine::Fields& fields) override;
    void RunAway() override;
    // It has no heal markers.
    float StartCure(const ICure& iCure, float healthValue) override { return BaseVirus::StartCure(iCure, healthValue); }
    void StopCure(const ICure&) override {}

    void Initi();
    void DespawnLine(size_t index);
    void DespawnAllLine();

private:
    void Activated() override { Initi(); }
    void Tick() override;
    void Release() override;
    void BeginPulse();
    void Treat(size_t index);
    void PlanPulse();

    Engine::Ref<Engine::SceneObject> _rotateTransform;
    float _cureRadius = 3;
    std::vector<Engine::LifeRef<BaseVirus>> _beCuredVirus;
    std::vector<Engine::Ref<VirusCureLevelLineEffect>> _lines; // one for each patient, until that one is lost
    float _duration = 0;                                       // of the wait before a pulse
    ShotClock _totalTime;
    float _cureDuration = 0, _cureTotalTime = 0;
    bool _isCure = false;
};

/// Heals itself, except just after a hit.
class RegenerativeVirus final : public Virus, public ICure {
public:
    RegenerativeVirus() : Virus(VirusName::RegenerativeVirus) {}
    void Bind(Engine::Fields& fields) override;
    void RunAway() override;
    void Injured(float damageValue, bool isEffect) override;
    float StartCure(const ICure& iCure, float healthValue) override;

private:
    void Activated() override { _ishurt = false; }
    void Tick() override;

    std::vector<Engine::Ref<Engine::SceneObject>> _rotateObjects;
    float _totalTime = 0; // left of the pause
    bool _ishurt = false;
};

/// Now and then picks a neighbour, and takes from it the health that it lacks itself.
class VampireVirus final : public Virus, public ICure {
public:
    VampireVirus() : Virus(VirusName::VampireVirus) {}
    void Bind(Engine::Fields& fields) override;
    void Born(const VirusData& virusData) override;
    void RunAway() override;

    /// Lets go of the target. The phase lasts its time all the same.
    void StopVampire();

private:
    void Tick() override;
    void Release() override { StopVampire(); }
    void Drain();

    static constexpr float _runAwayDuration = 3; // between searches
    static constexpr float _vampireDuration = 5;
    Engine::Ref<Engine::SceneObject> _rotateTransform;
    float _vampireRadius = 3;
    float _totalTime = 0;
    bool _isVampire = false;
    Engine::LifeRef<BaseVirus> _targetVirus;
    Engine::Ref<VampireLine> _vampireLine;
};

} // namespace KillVirus::Enemy::Entity
