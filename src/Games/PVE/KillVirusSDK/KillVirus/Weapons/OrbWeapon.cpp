/*
 * Grows an orb on each wing, fires them in turn and lets each pierce viruses until its damage is
 * spent. A held orb swells by a tween, then pulses in `Tick` until `Emit` detaches it. The weapon
 * refills an emptied side in the same turn, so the new orb grows while the other side waits to
 * fire. `_isEmit` separates the two phases: a held orb neither flies nor does damage.
 */
#include "Games/PVE/KillVirusSDK/KillVirus/Weapons/OrbWeapon.h"

#include "Engine/Core/Random.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Common/VirusGameData.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Common/VirusSoundMrg.h"

using namespace Engine;

namespace KillVirus::ViceBullet {

namespace {

constexpr Vec3 kSpark{0.05f, 0.05f, 1};
constexpr Vec3 kGrown{0.25f, 0.25f, 1};
constexpr Vec3 kSwollen{0.28f, 0.28f, 1};
constexpr float kGrowSeconds = 2;
constexpr float kScaleInFlight = 0.55f;
constexpr float kCeiling = 12;

} // namespace

void ViceBullet1::Initi()
{
    _isEmit = _isReady = _isReverse = false;
    Scale(*this, kGrown, kGrowSeconds).From(kSpark).Ease(Ease::Linear).OnComplete([this] { _isReady = true; });
}

void ViceBullet1::Emit()
{
    _isEmit = true;
    _isReady = false;
    Object().SetParent(nullptr);
}

void ViceBullet1::Tick()
{
    if (_isReady)
        Pulse();
    if (!_isEmit)
        return;
    // From the grown scale of 0.25, the orb reaches 0.55 after 0.3 seconds of flight.
    Grow(1, kScaleInFlight);
    Advance(kUp);
    if (Object().Position().y > kCeiling)
        ReturnToPool();
}

void ViceBullet1::Pulse()
{
    constexpr int kFrames = 5;
    // Counts frames, not seconds. The share climbs 0.2, 0.4, 0.6, 0.8, then flips to 1 and falls
    // 0.8, 0.6, 0.4, 0.2 to 0, so one pulse takes 10 frames.
    if (++_num >= kFrames) {
        _num = 0;
        _isReverse = !_isReverse;
    }
    const float share = static_cast<float>(_num) / kFrames;
    Object().SetLocalScale(Lerp(kGrown, kSwollen, _isReverse ? 1 - share : share));
}

void ViceBullet1::Touched(BaseVirus& virus)
{
    if (!_isEmit)
        return;
    // The orb pays for each hit with its own damage. With 50 left against a health of 30, it deals
    // 30 and flies on with 20; against 80, it deals all 50 and returns to the pool.
    const float dealt = glm::min(_damageValue, virus.VirusHealth.Value());
    _damageValue -= dealt;
    Hurt(virus, dealt);
    if (_damageValue <= 0)
        ReturnToPool();
    VirusSoundMrg::Instance().PlaySound(VirusSoundType::ViceBullet1Explosion);
}

} // namespace KillVirus::ViceBullet

namespace KillVirus::ViceWeapon {

void VirusVice1Weapon::Bind(Fields& fields)
{
    fields("_leftminWing", _leftminWing);
    fields("_rightminWing", _rightminWing);
    fields("_leftShootPos", _leftShootPos);
    fields("_rightShootPos", _rightShootPos);
    fields("_shootDuration", _shootDuration);
}

void VirusVice1Weapon::Initi()
{
    _leftminWing->SetLocalRotation(kNoRotation);
    _rightminWing->SetLocalRotation(kNoRotation);
    m_Clock.Reset();
    _isLeftShoot = true;
    LoadEmptySides();
}

void VirusVice1Weapon::OnUpdate()
{
    constexpr float kSpinSpeed = 600;
    _leftminWing->Turn(-kSpinSpeed * Time::Delta());
    _rightminWing->Turn(kSpinSpeed * Time::Delta());
    if (!m_Clock.Step(_shootDuration))
        return;

    // Flipped before use, so after `Initi` the first shot comes from the right.
    _isLeftShoot = !_isLeftShoot;
    // The exchange clears the slot, which is what makes `LoadEmptySides` put a new orb there. If
    // the slot was already empty, the turn only reloads.
    if (const Orb orb = std::exchange(_isLeftShoot ? _leftBullet : _rightBullet, nullptr))
        orb->Emit();
    LoadEmptySides();
}

void VirusVice1Weapon::LoadEmptySides()
{
    if (!_leftBullet)
        SpawnLeftBullet();
    if (!_rightBullet)
        SpawnRightBullet();
}

VirusVice1Weapon::Orb VirusVice1Weapon::Load(SceneObject& point)
{
    const Orb orb = SideBullet::Spawn<ViceBullet::ViceBullet1>("ViceBullet_1", point.Position());
    if (orb) {
        orb->Mount(point);
        orb->Initi();
        // The overload without arguments starts the growth; this one sets the damage. At level 3
        // it lies between 15 and 30.
        orb->Initi(Random::Float(5, 10) * VirusGameDataAdapter::GetLevel());
    }
    return orb;
}

} // namespace KillVirus::ViceWeapon
