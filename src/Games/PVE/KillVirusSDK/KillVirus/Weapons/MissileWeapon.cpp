/*
 * Keeps a missile mounted on each side and launches them in turn at a target, with a delayed
 * reload of the side that fired. A missile is inert until `Emit` detaches it and sets `_isEmit`;
 * before that, both `Tick` and `Touched` return at once. In flight it bends towards its target and
 * ends in the pool, either by a hit with splash or by leaving the field.
 */
#include "Games/PVE/KillVirusSDK/KillVirus/Weapons/MissileWeapon.h"

#include "Games/PVE/KillVirusSDK/KillVirus/Common/VirusPools.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Common/VirusSoundMrg.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Waves/VirusMrg.h"

using namespace Engine;

namespace KillVirus::ViceBullet {

void ViceBullet4::Bind(Fields& fields)
{
    SideBullet::Bind(fields);
    fields("_tail", _tail);
}

void ViceBullet4::Emit(BaseVirus* target)
{
    _moveDir = kUp;
    _target = target;
    _isEmit = true;
    _tail->SetActive(true);
    Object().SetParent(nullptr);
}

void ViceBullet4::Tick()
{
    constexpr float kSteeringRate = 2;
    if (!_isEmit)
        return;
    // Once the target is gone, the missile keeps its last direction and flies on until it hits
    // something or leaves the field.
    if (_target) {
        const Vec3 wanted = Normalized(_target->Object().Position() - Object().Position());
        // The result is not normalized, and `Advance` multiplies it by the speed. Halfway between
        // two directions at a right angle its length is about 0.71, so the missile then flies at
        // 71% of its speed.
        _moveDir = Lerp(_moveDir, wanted, kSteeringRate * Time::Delta());
    }
    Advance(_moveDir);
    Object().SetUp(_moveDir);
    BorderCheck();
}

void ViceBullet4::BorderCheck()
{
    if (HasLeftField())
        ReturnToPool();
}

void ViceBullet4::Touched(BaseVirus& virus)
{
    if (!_isEmit)
        return;
    // Taken before the hit, because `Hurt` may end the virus and the splash still has to tell it
    // from the others.
    const LifeRef<BaseVirus> struck = virus;
    Hurt(struck, _damageValue);
    CalculateDamage(struck);

    if (SceneObject* explosion = EffectPools::Instance().Spawn("ViceBullet4Explosion", Object().Position()))
        explosion->SetLocalScale({2.5f, 2.5f, 1});
    VirusSoundMrg::Instance().PlaySound(VirusSoundType::ViceBullet4Explosion);
    ReturnToPool();
}

void ViceBullet4::CalculateDamage(LifeRef<BaseVirus> virus)
{
    constexpr float kSplashRadius = 2;
    for (const LifeRef<BaseVirus>& other : VirusesWithin(Object().Position(), kSplashRadius)) {
        // With the weapon's 18000 damage, the struck virus takes 18000 and each other one in the
        // radius 9000.
        if (other != virus)
            Hurt(other, _damageValue / 2);
    }
}

} // namespace KillVirus::ViceBullet

namespace KillVirus::ViceWeapon {

void VirusVice4Weapon::Bind(Fields& fields)
{
    fields("leftShootPos", leftShootPos);
    fields("rightShootPos", rightShootPos);
    fields("_shootDuration", _shootDuration);
}

void VirusVice4Weapon::Initi()
{
    _isleft = false;
    m_Clock.Reset();
    Load(/*left=*/true);
    Load(/*left=*/false);
    // Both sides have been loaded above, so reloads still waiting are dropped.
    StopAllRoutines();
}

void VirusVice4Weapon::OnUpdate()
{
    constexpr float kReloadSeconds = 2;
    if (!m_Clock.Step(_shootDuration))
        return;

    // The turn passes even if nothing is launched. A side without a target keeps its missile for a
    // later turn. As `Initi` sets false, the first turn is the left side's.
    _isleft = !_isleft;
    Missile& missile = _isleft ? _leftBullet4 : _rightBullet4;
    BaseVirus* target = VirusMrg::Instance().GetTargetVirus();
    if (target && missile) {
        // Empties the slot as it fires; `Load` fills only an empty slot, so the reload depends on
        // this.
        std::exchange(missile, nullptr)->Emit(target);
        // The side is captured by value, since `_isleft` may have flipped again when the reload
        // comes due.
        StartRoutine(DealyCall(kReloadSeconds, [this, left = _isleft] { Load(left); }));
    }
}

Routine VirusVice4Weapon::DealyCall(float duation, std::function<void()> callAction)
{
    co_await Seconds(duation);
    callAction();
}

void VirusVice4Weapon::Load(bool left)
{
    if (Missile& missile = left ? _leftBullet4 : _rightBullet4; !missile)
        missile = SpawnBullet(left ? leftShootPos : rightShootPos);
}

VirusVice4Weapon::Missile VirusVice4Weapon::SpawnBullet(SceneObject& parent)
{
    constexpr float kDamage = 18000;
    const Missile missile = SideBullet::Spawn<ViceBullet::ViceBullet4>("ViceBullet_4", parent.Position());
    if (missile) {
        missile->Mount(parent);
        missile->Tail().SetActive(false);
        missile->Initi(kDamage);
    }
    return missile;
}

} // namespace KillVirus::ViceWeapon
