#pragma once

#include "Games/PVE/KillVirusSDK/KillVirus/Effects/PartActions.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/Kinds/Virus.h"

namespace KillVirus::Enemy::Entity {

/// The smallest of this kind pays nothing when it is killed: it stops, swells and bursts, and is deadly until then.
class ExplosiveVirus final : public Virus {
public:
    ExplosiveVirus() : Virus(VirusName::ExplosiveVirus) {}
    void Bind(Engine::Fields& fields) override;
    void RunAway() override;
    void Death(bool isEffect, bool isDivide, bool isCoin, bool isProp) override;

private:
    void Activated() override { _isStretch = true; }
    Engine::Routine DelayDeath();

    std::vector<Engine::Ref<VirusStretchAction>> _stretchTransforms;
    bool _isStretch = true;
};

} // namespace KillVirus::Enemy::Entity
