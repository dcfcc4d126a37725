/*
 * Times a pickup's stay in the scene with one clock, which starts over when the steady phase gives
 * way to blinking; one that nobody collects goes back through ScenePropMrg after about seven
 * seconds.
 */
#include "Games/PVE/KillVirusSDK/KillVirus/Pickups/PropEffect.h"

#include "Engine/Core/Time.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Pickups/ScenePropMrg.h"

namespace KillVirus {

using namespace Engine;

namespace {

constexpr float kSteadySeconds = 5;
constexpr float kBlinkSeconds = 2;
constexpr float kRingSpeed = 150; // degrees a second

} // namespace

void PropEffect::Bind(Fields& fields)
{
    fields("rotateObj", rotateObj);
    fields("propObj", propObj);
}

void PropEffect::Activated()
{
    Initi(kSteadySeconds);
}

void PropEffect::Initi(float duration)
{
    // Everything is set anew, because a pooled pickup can come back with the dimmed colour and the
    // counts of its last use.
    _duration = duration;
    _totalTime = 0;
    _num = 0;
    _isUpdate = true;
    rotateObj->SetActive(true);
    propObj->Object().SetActive(true);
    propObj->color = kWhite;
}

void PropEffect::Tick()
{
    rotateObj->Turn(kRingSpeed * Time::Delta());
    _totalTime += Time::Delta();
    if (!_isUpdate) {
        Blink();
    } else if (_totalTime > _duration) {
        _totalTime = 0;
        _isUpdate = false;
    }
}

void PropEffect::Blink()
{
    constexpr int kPeriodFrames = 10;
    constexpr int kDimFrames = 3;
    constexpr float kDimAlpha = 80 / 255.0f;
    // Counts 1 and 2 are dim and 3 to 9 full; from 10 on, every ten frames begin with three dim
    // ones. The rhythm therefore follows the frame rate, while the end of the phase follows the
    // clock.
    propObj->color = kWhite.WithAlpha(++_num % kPeriodFrames < kDimFrames ? kDimAlpha : 1);
    if (_totalTime >= kBlinkSeconds)
        ScenePropMrg::Instance().Retire(Object());
}

} // namespace KillVirus
