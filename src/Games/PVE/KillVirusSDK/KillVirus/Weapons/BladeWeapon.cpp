/*
 * Runs a repeating cycle in which two sets of four blades charge, spread, move ahead, spin, fold
 * and return. The weapon's routines set the order and the timing, while each blade set animates
 * itself in routines of its own that run alongside. `FadeOut` means going out and `FadeIn` coming
 * back, in both classes. With both durations at their default of 1, a cycle takes about 1 + 0.9 +
 * 1.6 + 1.5 = 5 seconds.
 */
#include "Games/PVE/KillVirusSDK/KillVirus/Weapons/BladeWeapon.h"

#include "Engine/Core/Random.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Common/Hits.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Common/VirusSoundMrg.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Weapons/Glide.h"

namespace KillVirus::ViceWeapon {

using namespace Engine;

namespace {

constexpr float kBladeReach = 1.65f;
constexpr float kBladeScale = 3.5f;
constexpr float kFoldSeconds = 0.6f;

constexpr float kRestX = 0.8f, kSpreadX = 1.2f, kSpreadSeconds = 0.3f;
constexpr float kForwardY = 2.5f, kForwardSeconds = 0.6f;

} // namespace

void VirusVice8MiniCanon::Bind(Fields& fields)
{
    fields("leafAnimator", leafAnimator);
    fields("_dotRenderer", _dotRenderer);
    fields("_leafRenderer", _leafRenderer);
    fields("leafTransform", leafTransform);
    fields("dartTransform", dartTransform);
    fields("dartLeafTransform", dartLeafTransform);
    fields("leafRotateSpeed", leafRotateSpeed);
    fields("dartRotateSpeed", dartRotateSpeed);
}

void VirusVice8MiniCanon::Initi()
{
    for (SceneObject& blade : dartLeafTransform)
        blade.SetLocalPosition(Vec3(0));
    ShowExtent(0);
    leafTransform->SetActive(false);
    _isFadeOut = false;
    // A spread or fold cut off halfway would otherwise go on moving the blades and set
    // `_isFadeOut` when it ended.
    StopAllRoutines();
}

void VirusVice8MiniCanon::FadeOut()
{
    _curLeafSpeed = _curDartSpeed = 0;
    leafTransform->SetActive(true);
    if (leafAnimator->IsLive())
        leafAnimator->SetTrigger("FadeOut");
    StartRoutine(FadeOut(kFoldSeconds));
}

void VirusVice8MiniCanon::FadeIn()
{
    if (leafAnimator->IsLive())
        leafAnimator->SetTrigger("FadeIn");
    StartRoutine(FadeIn(kFoldSeconds));
}

Routine VirusVice8MiniCanon::FadeOut(float duration)
{
    // The starting places are copied as the glide begins, so the blades leave from wherever they
    // are.
    co_await Glide(duration, [this, start = BladePlaces()](float share) {
        for (int i = 0; i < kBlades; ++i) {
            // The blades end a quarter turn apart at a distance of 1.65: blade 0 at 0 degrees,
            // blade 2 opposite it at 180.
            const Vec3 spread = Rotated(kRight, 360.0f * i / kBlades) * kBladeReach;
            dartLeafTransform[i]->SetLocalPosition(Lerp(start[i], spread, share));
        }
        ShowExtent(share);
    });
    _isFadeOut = true;
}

Routine VirusVice8MiniCanon::FadeIn(float duration)
{
    co_await Glide(duration, [this, start = BladePlaces()](float share) {
        const float extent = 1 - share;
        // `_isFadeOut` stays set until the fold ends, so `Tick` goes on turning the parts. Writing
        // the speeds at each step makes the spin die down with the extent.
        _curLeafSpeed = leafRotateSpeed * extent;
        _curDartSpeed = dartRotateSpeed * extent;
        for (int i = 0; i < kBlades; ++i)
            dartLeafTransform[i]->SetLocalPosition(start[i] * extent);
        ShowExtent(extent);
    });
    _isFadeOut = false;
}

VirusVice8MiniCanon::Places VirusVice8MiniCanon::BladePlaces() const
{
    Places places;
    for (int i = 0; i < kBlades; ++i)
        places[i] = dartLeafTransform[i]->LocalPosition();
    return places;
}

void VirusVice8MiniCanon::ShowExtent(float extent)
{
    for (SceneObject& blade : dartLeafTransform)
        blade.SetLocalScale({Vec2(kBladeScale * extent), 1});
    _leafRenderer->color = kWhite.WithAlpha(extent);
}

void VirusVice8MiniCanon::Tick()
{
    if (!_isFadeOut)
        return;
    const auto spin = [](SceneObject& part, float& speed, float topSpeed) {
        // The step is a full top speed per second, so the top is reached after one second from
        // rest. A negative top speed spins the other way, and the step must still be positive,
        // hence the absolute value.
        speed = MoveTowards(speed, topSpeed, glm::abs(topSpeed) * Time::Delta());
        part.Turn(speed * Time::Delta());
    };
    spin(leafTransform, _curLeafSpeed, leafRotateSpeed);
    spin(dartTransform, _curDartSpeed, dartRotateSpeed);
}

void VirusVice8MiniCanon::TriggerEntered(Collider& other)
{
    // Damage falls on entry, drawn anew each time. An entry that comes before the blades are fully
    // spread does nothing.
    if (_isFadeOut)
        Hurt(VirusOf(other), Random::Float(27000, 30000));
}

void VirusVice8Weapon::Bind(Fields& fields)
{
    fields("_leftMiniCanon", _leftMiniCanon);
    fields("_rightMiniCanon", _rightMiniCanon);
    fields("_leftWing", _leftWing);
    fields("_rightWing", _rightWing);
    fields("_chargeEnergyDuration", _chargeEnergyDuration);
    fields("_shootDuration", _shootDuration);
}

void VirusVice8Weapon::Initi()
{
    _isEnergyFull = false;
    _totalTime = 0;
    _leftWing->SetLocalPosition({-kRestX, 0, 0});
    _rightWing->SetLocalPosition({kRestX, 0, 0});
    _leftMiniCanon->Initi();
    _rightMiniCanon->Initi();
}

void VirusVice8Weapon::OnUpdate()
{
    // The flag is set in the same step that tests it, so one cycle starts and no other until
    // `FadeIn` clears it.
    if (!std::exchange(_isEnergyFull, true))
        StartRoutine(FadeOut());
    if (!_isShoot)
        return;
    // The hold runs down in `OnUpdate`, so it stands still while the ship does not drive this
    // weapon.
    _totalTime -= Time::Delta();
    if (_totalTime <= 0) {
        StartRoutine(FadeIn());
        _isShoot = false;
    }
}

Routine VirusVice8Weapon::FadeOut()
{
    co_await DoDotAlpha();
    _leftMiniCanon->FadeOut();
    _rightMiniCanon->FadeOut();
    VirusSoundMrg::Instance().PlaySound(VirusSoundType::ViceBullet8);
    // The blades spread in 0.6 seconds while the wings need 0.3 + 0.6, so they already cut during
    // the last part of the advance.
    co_await DoMoveX(-kSpreadX, kSpreadX, kSpreadSeconds);
    co_await DoMoveY(kForwardY, kForwardY, kForwardSeconds);
    _totalTime = _shootDuration + kFoldSeconds;
    _isShoot = true;
}

Routine VirusVice8Weapon::FadeIn()
{
    _leftMiniCanon->FadeIn();
    _rightMiniCanon->FadeIn();
    co_await Seconds(kFoldSeconds);
    co_await DoMoveY(0, 0, kForwardSeconds);
    co_await DoMoveX(-kRestX, kRestX, kSpreadSeconds);
    // Cleared last, since the next `OnUpdate` then starts a new charge, which must find the wings
    // back at rest.
    _isEnergyFull = false;
}

Routine VirusVice8Weapon::DoDotAlpha()
{
    constexpr float kBlinks = 5;
    return Glide(_chargeEnergyDuration, [this](float share) {
        // Each blink goes from 1 down to 0 and back. The share 0.1 gives a fraction of 0.5 and
        // alpha 0; the share 0.2 completes the first blink at alpha 1.
        const float alpha = glm::abs(1 - 2 * glm::fract(share * kBlinks));
        _leftMiniCanon->SetDotAlpha(alpha);
        _rightMiniCanon->SetDotAlpha(alpha);
    });
}

Routine VirusVice8Weapon::MoveWings(int axis, float left, float right, float duration)
{
    const Vec3 leftStart = _leftWing->LocalPosition(), rightStart = _rightWing->LocalPosition();
    Vec3 leftEnd = leftStart, rightEnd = rightStart;
    leftEnd[axis] = left;
    rightEnd[axis] = right;
    // Capturing by reference works because this coroutine awaits the glide, which keeps its locals
    // alive. Returning the glide directly, as `DoDotAlpha` does, would leave the references
    // dangling.
    co_await Glide(duration, [&](float share) {
        _leftWing->SetLocalPosition(Lerp(leftStart, leftEnd, share));
        _rightWing->SetLocalPosition(Lerp(rightStart, rightEnd, share));
    });
}

} // namespace KillVirus::ViceWeapon
