/*
 * Fires shells from two sides in turn and explodes each on contact or at the end of its range. The
 * weapon's clock picks the side and spawns the shell, and `Emit` resets its travel, direction and
 * size for the new flight. Contact and spent range both lead to `Explode`, which does the damage.
 */
#include "Games/PVE/KillVirusSDK/KillVirus/Weapons/ShellWeapon.h"

#include "Engine/Core/Random.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Common/VirusPools.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Common/VirusSoundMrg.h"

using namespace Engine;

namespace KillVirus::ViceBullet {

void ViceBullet2::Bind(Fields& fields)
{
    SideBullet::Bind(fields);
    fields("_damageRadius", _damageRadius);
    fields("_attackLength", _attackLength);
}

void ViceBullet2::Emit(Vec3 direction)
{
    _curMoveLength = 0;
    _direction = direction;
    // `Tick` adds 1 a second from here, so the shell is full size after half a second.
    Object().SetLocalScale({0.5f, 0.5f, 1});
}

void ViceBullet2::Tick()
{
    Grow(1, 1);
    // The step is counted before it is made, so the shell explodes where it stands instead of
    // flying past its range.
    _curMoveLength += _moveSpeed * Time::Delta();
    if (_curMoveLength >= _attackLength)
        Explode();
    else
        Advance(_direction);
}

void ViceBullet2::Touched(BaseVirus&)
{
    VirusSoundMrg::Instance().PlaySound(VirusSoundType::ViceBullet2Explosion);
    Explode();
}

void ViceBullet2::Explode()
{
    SpawnExplosion(Object().Position());
    // Damage goes by radius alone, also for the virus that was touched. It needs the shell's
    // position, so it comes before the return to the pool.
    CalculateDamage();
    ReturnToPool();
}

void ViceBullet2::SpawnExplosion(Vec3 pos)
{
    EffectPools::Instance().Spawn("ViceBullet2Explosion", pos);
}

} // namespace KillVirus::ViceBullet

namespace KillVirus::ViceWeapon {

void VirusVice2Weapon::Bind(Fields& fields)
{
    fields("_leftShootPos", _leftShootPos);
    fields("_rightShootPos", _rightShootPos);
    fields("_shootDuration", _shootDuration);
}

void VirusVice2Weapon::Initi()
{
    m_Clock.Reset();
    _isLeft = true;
}

void VirusVice2Weapon::OnUpdate()
{
    if (m_Clock.Step(_shootDuration)) {
        // Flipped first, so the first shell after `Initi` leaves from the right.
        _isLeft = !_isLeft;
        SpawnBullet(_isLeft);
    }
}

void VirusVice2Weapon::SpawnBullet(bool isLeft)
{
    constexpr float kLean = 5; // degrees
    const Vec3 muzzle = (isLeft ? _leftShootPos : _rightShootPos)->Position();
    if (auto* shell = SideBullet::Spawn<ViceBullet::ViceBullet2>("ViceBullet_2", muzzle)) {
        shell->Emit(Rotated(kUp, isLeft ? kLean : -kLean));
        shell->Initi(static_cast<float>(Random::Int(150, 300)));
    }
}

} // namespace KillVirus::ViceWeapon
