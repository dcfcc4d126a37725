/*
 * Flies small armed drones that pick a virus, shoot at it and return to their weapon.
 * `BeginSortie` hands out nine shots; `Tick` of each kind steers and works the gun, and the drone
 * goes home when the shots are spent or no virus is left to target. One kind flies to a place
 * beside its virus and fires from there, the other trails an object it was given and turns towards
 * its target. `_isFllow` marks a sortie under way.
 */
#include "Games/PVE/KillVirusSDK/KillVirus/Weapons/Drone.h"

#include "Engine/Core/Random.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Common/VirusSoundMrg.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/VirusMove.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Waves/VirusMrg.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Weapons/DroneWeapon.h"

using namespace Engine;

namespace KillVirus {

void DroneBullet::Tick()
{
    Advance(Object().Up());
    if (HasLeftField())
        ReturnToPool();
}

void DroneBullet::Touched(BaseVirus& virus)
{
    // The bullet goes back to the pool last, after its position has been used for the hit effect.
    Hurt(virus, _damageValue);
    ShowHit(Object().Position());
    ReturnToPool();
}

} // namespace KillVirus

namespace KillVirus::ViceWeapon {

namespace {

constexpr int kShots = 9;
constexpr float kFlightSpeed = 10;
constexpr float kOpenWingAngle = 45;
constexpr float kWingSeconds = 0.5f;
constexpr float kFlashSeconds = 0.3f;

} // namespace

void Drone::Bind(Fields& fields)
{
    fields("_pieces", _pieces);
    fields("_leftWing", _leftWing);
    fields("_rightWing", _rightWing);
    fields("_shootPos", _shootPos);
    fields("_shootEffect", _shootEffect);
    fields("_shootDuration", _shootDuration);
}

float Drone::FlightStep()
{
    return kFlightSpeed * Time::Delta();
}

void Drone::InitiPiece(DroneWeapon& weapon)
{
    m_Weapon = weapon;
    _isFllow = false;
    // A wing tween left running would overwrite the folded angle set next.
    KillTweens(*this); // of a launch that is under way
    SetWingAngle(0);
    for (SceneObject& light : _pieces)
        light.SetActive(false);
}

void Drone::OpenWings()
{
    Animate(*this, 0.0f, kOpenWingAngle, kWingSeconds, [this](float degrees) { SetWingAngle(degrees); });
}

void Drone::TurnOffWings()
{
    Animate(*this, kOpenWingAngle, 0.0f, kWingSeconds, [this](float degrees) { SetWingAngle(degrees); });
}

void Drone::SetWingAngle(float degrees)
{
    _leftWing->SetLocalAngle(-degrees);
    _rightWing->SetLocalAngle(degrees);
}

void Drone::BeginSortie(BaseVirus* target)
{
    _target = target;
    _bulletCount = kShots;
    _isFllow = IsControl = true;
}

void Drone::UpdateGun()
{
    if (m_Clock.Step(_shootDuration))
        Shoot();
}

void Drone::Shoot()
{
    // Without a target no shot is spent.
    if (!_target || _bulletCount <= 0)
        return;

    // The shot counts as spent even if no bullet can be spawned. The lights go out in proportion
    // to the shots fired: the index stays below `kLights`, and the ninth shot gives `kLights`
    // itself, which puts out the last one.
    const int shotsFired = kShots - --_bulletCount;
    if (const int lightsOut = shotsFired * kLights / kShots; lightsOut > 0)
        _pieces[lightsOut - 1]->SetActive(false);

    const Ammunition ammo = Ammo();
    if (auto* bullet = SideBullet::Spawn<DroneBullet>(ammo.bullet, _shootPos->Position())) {
        bullet->Object().SetUp(_shootPos->Up());
        bullet->Initi(Random::Float(ammo.leastDamage, ammo.mostDamage));
    }
    VirusSoundMrg::Instance().PlaySound(VirusSoundType::ViceBullet6);
    Sequence(_shootEffect).Append(Scale(_shootEffect, 1, kFlashSeconds)).Append(Scale(_shootEffect, 0, kFlashSeconds));
    if (_bulletCount == 0)
        GoHome();
}

void Drone::Retarget()
{
    _target = VirusMrg::Instance().GetRandomVirus();
    if (!_target)
        GoHome();
}

void Drone::GoHome()
{
    // Cleared before the weapon is told, so the steering in `Tick` has ended by the time the drone
    // is handed back.
    _isFllow = false;
    if (IsControl)
        m_Weapon->BackToDock(*this);
}

void VirusVice5MiniCanon::Initi(BaseVirus* target, float angle)
{
    BeginSortie(target);
    _isLerp = _isStartShoot = false;
    _lerpDelta = 0;
    _angle = angle;
    if (target)
        _radius = target->VirusMove().Radius();
}

void VirusVice5MiniCanon::Tick()
{
    if (_isFllow && _isStartShoot)
        UpdateGun();
    // Asked again because the gun may just have fired its last shot and sent the drone home.
    if (_isFllow)
        FollowVirus();
}

void VirusVice5MiniCanon::Shoot()
{
    // A shot that falls due with no target silences the gun until the drone has settled beside
    // another virus.
    _isStartShoot = static_cast<bool>(_target);
    Drone::Shoot();
}

void VirusVice5MiniCanon::FollowVirus()
{
    constexpr float kStandOff = 1.5f;
    constexpr float kSettleRate = 4;
    constexpr float kInertia = 5;
    if (!_target) {
        _isLerp = false;
        _lerpDelta = 0;
        Retarget();
        return;
    }

    // The drone's place lies 1.5 beyond the virus's radius. For a radius of 1 and an angle of 0 it
    // is 2.5 to the left, and facing `-offset` points it at the virus.
    const Vec3 offset = Rotated(-kRight, _angle) * (_radius + kStandOff);
    const Vec3 way = _target->Object().Position() + offset - Object().Position();
    if (_isLerp) {
        // Settling takes a quarter of a second, in which a growing share of the remaining gap is
        // closed each frame. At 1 the drone sits right on its place and moves with the virus. The
        // clamp yields exactly 1, which the comparison below relies on.
        _lerpDelta = glm::min(_lerpDelta + kSettleRate * Time::Delta(), 1.0f);
        _isStartShoot |= _lerpDelta == 1;
        Face(Lerp(Facing(), -offset, Time::Delta()));
        Object().Translate(way * _lerpDelta);
    } else if (glm::length(way) <= FlightStep()) {
        _isLerp = true;
        Face(-offset);
    } else {
        // The old heading weighs five times the correction, so the drone flies in curves, turning
        // by at most about 11.5 degrees a frame.
        Face(kInertia * Facing() + Normalized(Normalized(way) - Facing()));
        Object().Translate(Facing() * FlightStep());
    }
}

void VirusVice6MiniCanon::InitiPiece(DroneWeapon& weapon)
{
    Drone::InitiPiece(weapon);
    // The first shot of the next sortie then waits a full interval.
    m_Clock.Reset();
}

void VirusVice6MiniCanon::Initi(BaseVirus* target, SceneObject& fllower)
{
    BeginSortie(target);
    _fllower = fllower;
}

void VirusVice6MiniCanon::Tick()
{
    constexpr float kFollowRate = 6;
    constexpr float kAimRate = 20;
    if (!_isFllow)
        return;

    UpdateGun();
    // Read after the gun has run, since the last shot may have just sent the drone home. At 0.02
    // seconds a frame it closes 12 percent of the gap to the object it follows.
    if (IsControl)
        Object().SetPosition(Lerp(Object().Position(), _fllower->Position(), kFollowRate * Time::Delta()));
    if (_target)
        Face(Lerp(Facing(), Normalized(_target->Object().Position() - Object().Position()), kAimRate * Time::Delta()));
    else
        Retarget();
}

} // namespace KillVirus::ViceWeapon
