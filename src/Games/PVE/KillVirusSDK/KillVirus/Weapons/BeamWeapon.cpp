/*
 * Fires a beam at a steady interval and blinks the mini wings between shots. The weapon's clock
 * calls `Show`, which does its damage in that same call; the routine that holds and then narrows
 * the beam is for the eye alone. `Initi` must come before the first shot, since it sets the damage
 * that the beam deals.
 */
#include "Games/PVE/KillVirusSDK/KillVirus/Weapons/BeamWeapon.h"

#include "Engine/Core/Random.h"
#include "Engine/Physics/Physics.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Common/Hits.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Common/Layers.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Common/VirusPools.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Common/VirusSoundMrg.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Weapons/Glide.h"

#include <algorithm>

using namespace Engine;

namespace KillVirus::ViceBullet {

namespace {

constexpr float kFullScale = 1.25f;
constexpr float kReach = 15;
constexpr float kHoldSeconds = 0.1f;
constexpr float kNarrowSeconds = 0.4f;

} // namespace

void ViceBullet3::Bind(Fields& fields)
{
    fields("leftPos", leftPos);
    fields("rightPos", rightPos);
}

void ViceBullet3::Show()
{
    VirusSoundMrg::Instance().PlaySound(VirusSoundType::ViceBullet3);
    SetWidth(1);
    // A beam still narrowing from the shot before would otherwise keep shrinking this one. Holding
    // and narrowing take 0.1 + 0.4 = 0.5 seconds, so this matters for shorter shot intervals.
    StopAllRoutines();
    StartRoutine(DelayShow(kHoldSeconds));
    CalculateDamage();
}

Routine ViceBullet3::DelayShow(float duration)
{
    co_await Seconds(duration);
    co_await Show(kNarrowSeconds);
}

Routine ViceBullet3::Show(float duration)
{
    return Glide(duration, [this](float share) { SetWidth(1 - share); });
}

void ViceBullet3::SetWidth(float share)
{
    Object().SetLocalScale({kFullScale * share, kFullScale, 1});
}

void ViceBullet3::CalculateDamage()
{
    struct Strike {
        LifeRef<BaseVirus> virus;
        Vec2 point;
    };

    // All rays are cast before anything dies, so the children of a struck virus are spared.
    std::vector<Strike> strikes;
    const Vec2 left = leftPos->Position(), right = rightPos->Position();
    for (const Vec2& origin : {left, (left + right) / 2.0f, right}) {
        for (const RayHit& hit : Physics::RaycastAll(origin, kUp, kReach, LayerMask::Of(kVirusLayer))) {
            BaseVirus* virus = VirusOf(*hit.collider);
            // A wide virus can cross several rays. The first hit found is kept, so one that spans
            // the left and middle rays is hurt once, with the explosion at its point on the left
            // ray.
            if (std::ranges::none_of(strikes, [&](const Strike& strike) { return strike.virus == virus; }))
                strikes.push_back({virus, hit.point});
        }
    }
    for (const Strike& strike : strikes) {
        Hurt(strike.virus, _damageValue);
        EffectPools::Instance().Spawn("ViceBullet3Explosion", {strike.point, 0});
    }
}

} // namespace KillVirus::ViceBullet

namespace KillVirus::ViceWeapon {

void VirusVice3Weapon::Bind(Fields& fields)
{
    fields("_lefMiniWing", _lefMiniWing);
    fields("_rightMiniWing", _rightMiniWing);
    fields("_viceBullet3", _viceBullet3);
    fields("_shootDuration", _shootDuration);
}

void VirusVice3Weapon::Initi()
{
    ShowMiniWings(true);
    m_Clock.Reset();
    // The damage is drawn once here, so the shots up to the next `Initi` share it.
    _viceBullet3->Initi(static_cast<float>(Random::Int(1600, 2000)));
}

void VirusVice3Weapon::OnUpdate()
{
    constexpr int kBlinkFrames = 6;
    // Blinking counts frames, not seconds: at 60 frames a second the wings switch every 0.1
    // seconds. The left wing's state decides for both, which keeps them in step.
    if (++_num >= kBlinkFrames) {
        _num = 0;
        ShowMiniWings(!_lefMiniWing->IsActive());
    }
    if (m_Clock.Step(_shootDuration))
        _viceBullet3->Show();
}

void VirusVice3Weapon::ShowMiniWings(bool shown)
{
    _lefMiniWing->SetActive(shown);
    _rightMiniWing->SetActive(shown);
}

} // namespace KillVirus::ViceWeapon
