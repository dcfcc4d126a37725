#pragma once

#include "Games/PVE/KillVirusSDK/KillVirus/Common/ShotClock.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Weapons/BaseVirusViceWeapon.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Weapons/SideBullet.h"

namespace KillVirus::ViceBullet {

/// An orb that grows while it is held, and then pierces viruses for as long as its damage lasts.
class ViceBullet1 final : public SideBullet {
public:
    using SideBullet::Initi;
    /// Begins to grow from a spark.
    void Initi();
    void Emit();

private:
    void Tick() override;
    void Touched(BaseVirus& virus) override;
    void Pulse();

    bool _isEmit = false;
    bool _isReady = false; // fully grown, and pulsing
    bool _isReverse = false;
    int _num = 0; // frames into this half of the pulse
};

} // namespace KillVirus::ViceBullet

namespace KillVirus::ViceWeapon {

/// Holds an orb on each wing, and fires them in turn.
class VirusVice1Weapon final : public BaseVirusViceWeapon {
public:
    void Bind(Engine::Fields& fields) override;
    void Initi() override;
    void ReIniti() override { Initi(); }
    void OnUpdate() override;

    void SpawnLeftBullet() { _leftBullet = Load(_leftShootPos); }
    void SpawnRightBullet() { _rightBullet = Load(_rightShootPos); }

private:
    using Orb = Engine::LifeRef<ViceBullet::ViceBullet1>;
    static Orb Load(Engine::SceneObject& point);
    void LoadEmptySides();

    Engine::Ref<Engine::SceneObject> _leftminWing, _rightminWing, _leftShootPos, _rightShootPos;
    float _shootDuration = 1;
    Orb _leftBullet, _rightBullet;
    ShotClock m_Clock;
    bool _isLeftShoot = true; // the last shot left from the left
};

} // namespace KillVirus::ViceWeapon
