/*
 * Fires a growing frost shot from between two swinging wings and resolves its blast. A due clock
 * step starts `Emit`, which chains the outward swing, the shot and the swing back through tween
 * callbacks. The shot starts at scale 0, flies straight up and grows in `Tick`, until it touches a
 * virus or passes the ceiling. Both ways end in the pool, but only a touch causes the blast.
 */
#include "Games/PVE/KillVirusSDK/KillVirus/Weapons/FrostWeapon.h"

#include "Engine/Core/Random.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Common/VirusPools.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Common/VirusSoundMrg.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/VirusMove.h"

using namespace Engine;

namespace KillVirus::ViceBullet {

void ViceBullet7::Bind(Fields& fields)
{
    SideBullet::Bind(fields);
    fields("_attackRadius", _attackRadius);
}

void ViceBullet7::Tick()
{
    constexpr float kGrowthRate = 10;
    constexpr float kCeiling = 13;
    Grow(kGrowthRate, 1);
    Advance(kUp);
    if (Object().Position().y > kCeiling)
        ReturnToPool();
}

void ViceBullet7::Touched(BaseVirus&)
{
    VirusSoundMrg::Instance().PlaySound(VirusSoundType::ViceBullet7Explosion);
    EffectPools::Instance().Spawn("ViceBullet7Explosion", Object().Position());
    // The touched virus gets no separate hit; it is hurt through the radius search like its
    // neighbours. This runs before the return to the pool because the blast is centred on the
    // bullet's position.
    CalculateDamage();
    ReturnToPool();
}

void ViceBullet7::CalculateDamage()
{
    for (const LifeRef<BaseVirus>& virus : VirusesWithin(Object().Position(), _attackRadius)) {
        Hurt(virus, _damageValue);
        // The hit may have ended the virus, so the reference is tested again before it is slowed.
        if (virus)
            virus->VirusMove().Palsy();
    }
}

} // namespace KillVirus::ViceBullet

namespace KillVirus::ViceWeapon {

void VirusVice7Weapon::Bind(Fields& fields)
{
    fields("_lefWing", _lefWing);
    fields("_righWing", _righWing);
    fields("_shootPos", _shootPos);
    fields("_leftEffect", _leftEffect);
    fields("_rightEffect", _rightEffect);
    fields("_shootDuration", _shootDuration);
}

void VirusVice7Weapon::OnUpdate()
{
    if (m_Clock.Step(_shootDuration, ShotClock::Due::Reached))
        Emit();
}

void VirusVice7Weapon::Emit()
{
    constexpr float kSwing = 15; // degrees
    constexpr float kReturnDelay = 0.8f;
    SwingWings(kSwing).OnComplete([this] { Fire(); });
    // Counted from the start of the outward swing. With time at its normal rate, the shot leaves
    // at 0.5 s, the wings turn back at 0.8 s and the effects return at 1.3 s.
    DelayedCall(*this, kReturnDelay, [this] { SwingWings(0).OnComplete([this] { ShowEffects(true); }); }).RealTime();
}

Tween VirusVice7Weapon::SwingWings(float degrees)
{
    constexpr float kSeconds = 0.5f;
    RotateLocal(_lefWing, {0, 0, -degrees}, kSeconds);
    // Both wings turn for the same time in opposite directions, so the completion of this one
    // stands for the pair.
    return RotateLocal(_righWing, {0, 0, degrees}, kSeconds);
}

void VirusVice7Weapon::Fire()
{
    if (!Object().IsActiveInScene()) // the ship was lost during the swing
        return;
    ShowEffects(false);
    if (auto* shot = SideBullet::Spawn<ViceBullet::ViceBullet7>("ViceBullet_7", _shootPos->Position())) {
        shot->Initi(Random::Float(17000, 18000));
        // `Tick` adds 10 a second up to 1, so the shot is full size after a tenth of a second.
        shot->Object().SetLocalScale(0);
    }
}

void VirusVice7Weapon::ShowEffects(bool shown)
{
    _leftEffect->SetActive(shown);
    _rightEffect->SetActive(shown);
}

} // namespace KillVirus::ViceWeapon
