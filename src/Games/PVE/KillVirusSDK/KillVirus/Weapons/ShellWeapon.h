#pragma once

#include "Games/PVE/KillVirusSDK/KillVirus/Common/ShotClock.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Weapons/BaseVirusViceWeapon.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Weapons/SideBullet.h"

namespace KillVirus::ViceBullet {

/// A shell that explodes on the first virus, or at the end of its range.
class ViceBullet2 final : public SideBullet {
public:
    void Bind(Engine::Fields& fields) override;

    void Emit(Engine::Vec3 direction);
    void CalculateDamage() { HurtAllWithin(Object().Position(), _damageRadius, _damageValue); }
    static void SpawnExplosion(Engine::Vec3 pos);

private:
    void Tick() override;
    void Touched(BaseVirus& virus) override;
    void Explode();

    float _damageRadius = 0;
    float _attackLength = 0; // its range
    float _curMoveLength = 0;
    Engine::Vec3 _direction = Engine::kUp;
};

} // namespace KillVirus::ViceBullet

namespace KillVirus::ViceWeapon {

/// Lobs shells from both sides in turn, leaning outwards.
class VirusVice2Weapon final : public BaseVirusViceWeapon {
public:
    void Bind(Engine::Fields& fields) override;
    void Initi() override;
    void OnUpdate() override;

    void SpawnBullet(bool isLeft);

private:
    Engine::Ref<Engine::SceneObject> _leftShootPos, _rightShootPos;
    float _shootDuration = 1;
    ShotClock m_Clock;
    bool _isLeft = true; // the last shell left from the left
};

} // namespace KillVirus::ViceWeapon
