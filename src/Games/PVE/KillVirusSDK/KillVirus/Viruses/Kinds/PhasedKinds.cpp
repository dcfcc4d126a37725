/*
 * Runs four kinds of virus, three by timers and one by its distance to the ship. The timed kinds
 * add up frame time until it passes a limit, then zero it and change phase, with the length of
 * most phases drawn at random so that viruses do not act in step. Their Born draws the first
 * duration and sets the phase flags that the frame code branches on, so it has to run before the
 * first frame. The other kind keeps no clock: each frame it either holds on to the ship or lets it
 * go.
 */
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/Kinds/PhasedKinds.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Effects/PooledEffect.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Effects/VirusHealthBar.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Flow/VirusGameMrg.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Ship/VirusPlayer.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/Surroundings.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/VirusMove.h"

namespace KillVirus::Enemy::Entity {

using namespace Engine;

namespace {

/// How long a phase lasts.
struct Phase {
    float DrawSeconds() const { return Random::Float(shortest, longest); }
    float shortest, longest;
};

constexpr Phase kCalm{6, 10};
constexpr Phase kWandering{3, 4}, kHunting{10, 20};
constexpr Phase kShielded{2, 4}, kExposed{5, 10};

// A fast virus's, in degrees a second and a second squared.
constexpr float kCalmSpin = 300, kBurstSpin = 1000, kSpinChange = 700;

} // namespace

void FastVirus::Bind(Fields& fields)
{
    Virus::Bind(fields);
    fields("_virus1", _virus1);
    fields("_virus2", _virus2);
}

void FastVirus::Born(const VirusData& virusData)
{
    Virus::Born(virusData);
    _duration = kCalm.DrawSeconds();
    _isSpeed = false;
    _rotateSpeed = kCalmSpin;
    _speedMul = 1;
}

void FastVirus::Tick()
{
    // This call may itself end the calm, and SpeedUp then takes the first step of the burst in the
    // same frame.
    RunAway();
    if (_isSpeed)
        SpeedUp();
}

void FastVirus::RunAway()
{
    Spin(_virus1, _rotateSpeed);
    Spin(_virus2, -_rotateSpeed);
    if (_isSpeed)
        return;

    _totalTime += Time::Delta();
    // Spin and speed sink back over the first second of the calm instead of dropping at once: 1000
    // - 700 gives the calm spin of 300, and 2 - 1 the normal speed.
    _rotateSpeed = std::max(_rotateSpeed - kSpinChange * Time::Delta(), kCalmSpin);
    _speedMul = std::max(_speedMul - Time::Delta(), 1.0f);
    VirusMove().SpeedUp(_speedMul);
    if (_totalTime > _duration) {
        _totalTime = 0;
        _isSpeed = true;
        // Drawn already for the calm that follows the burst. The burst has a clock of its own and
        // a fixed length.
        _duration = kCalm.DrawSeconds();
    }
}

void FastVirus::SpeedUp()
{
    // Both climbs take about one second, (1000 - 300) / 700 for the spin and 2 - 1 for the speed,
    // so a burst stays at its top for roughly the last half second.
    constexpr float kBurstSeconds = 1.5f, kFastest = 2;
    _rotateSpeed = std::min(_rotateSpeed + kSpinChange * Time::Delta(), kBurstSpin);
    _speedMul += Time::Delta();
    VirusMove().SpeedUp(_speedMul);
    _speedMul = std::min(_speedMul, kFastest);

    _speedTime += Time::Delta();
    if (_speedTime > kBurstSeconds) {
        _speedTime = 0;
        _isSpeed = false;
    }
}

void SlowDownVirus::Bind(Fields& fields)
{
    Virus::Bind(fields);
    fields("_rotateTransform", _rotateTransform);
    fields("_slowDownRadius", _slowDownRadius);
}

void SlowDownVirus::RunAway()
{
    constexpr float kSpin = 50;
    constexpr Vec3 kAboveSlowPoint{0, 0.85f, 0};
    Spin(_rotateTransform, kSpin);

    VirusPlayer* ship = ActiveShip();
    if (!ship) {
        ReturnEffect(_forceLine);
        return;
    }
    const SceneObject& slowPoint = ship->SlowTransform();
    // Out of reach, the virus lets go just as it does at its death: the line goes back and the
    // ship is no longer slowed by it.
    if (glm::distance(Object().Position(), slowPoint.Position() + kAboveSlowPoint) >= _slowDownRadius) {
        Release();
        return;
    }

    // The line is taken when there is none yet and then redrawn every frame, as both ends move.
    // The slowing below does not depend on having one.
    if (!_forceLine)
        _forceLine = TakeEffect<VirusForceLineEffect>("ForceLine");
    if (_forceLine)
        _forceLine->UpdateLine(Object(), slowPoint);
    ship->AddDecelerate(*this);
}

void SlowDownVirus::Release()
{
    ReturnEffect(_forceLine);
    // Asks for the ship directly and not through ActiveShip, so that one which exists but is
    // inactive is released too.
    if (VirusPlayer* ship = VirusGameMrg::Instance().VirusPlayer())
        ship->RemoveDecelerate(*this);
}

void TrackingVirus::Bind(Fields& fields)
{
    Virus::Bind(fields);
    fields("_fadeTransform", _fadeTransform);
}

void TrackingVirus::Born(const VirusData& virusData)
{
    Virus::Born(virusData);
    BeginPhase(false);
    for (VirusFadeAction& part : _fadeTransform)
        part.Initi();
}

void TrackingVirus::Tick()
{
    _totalTime += Time::Delta();
    if (!_isTracking && _totalTime > _wanderDuration) {
        RunAway();
    } else if (_isTracking && _totalTime > _trackDuration) {
        BeginPhase(false);
        FadeInTurn(&VirusFadeAction::FadeIn);
    }
}

void TrackingVirus::RunAway()
{
    BeginPhase(true);
    FadeInTurn(&VirusFadeAction::FadeOut);
}

void TrackingVirus::BeginPhase(bool tracking)
{
    // The mover's flag and the virus's own must change together, or it would hunt while its clock
    // counts a wandering phase.
    VirusMove().IsTracking = _isTracking = tracking;
    _totalTime = 0;
    if (tracking)
        _trackDuration = kHunting.DrawSeconds();
    else
        _wanderDuration = kWandering.DrawSeconds();
}

void TrackingVirus::FadeInTurn(void (VirusFadeAction::*fade)(float))
{
    constexpr float kStagger = 0.05f, kFadeSeconds = 0.3f;
    // The delays are 0, 0.05, 0.1 seconds and so on, so with three parts the last one finishes at
    // about 0.1 + 0.3 = 0.4 seconds.
    int turn = 0;
    for (VirusFadeAction& part : _fadeTransform)
        DelayedCall(part, kStagger * turn++, std::bind_front(fade, &part, kFadeSeconds)).RealTime();
}

void DefendingVirus::Bind(Fields& fields)
{
    Virus::Bind(fields);
    fields("_fadeViruss", _fadeViruss);
}

void DefendingVirus::Born(const VirusData& virusData)
{
    Virus::Born(virusData);
    _invincible = true;
    // Left set from an earlier life, this would keep RunAway from ever moving the shield again.
    _isFaded = false;
    BeginPhase(true);
    for (VirusFadeAction& part : _fadeViruss)
        part.Initi();
}

void DefendingVirus::RunAway()
{
    _totalTime += Time::Delta();
    // The flag holds back a second move while one is under way, since _invincible still has its
    // old value then.
    if (!_isFaded && _totalTime > (_invincible ? _invincibleDuration : _noinvincibleDuration))
        StartRoutine(MoveShield(!_invincible));
}

void DefendingVirus::BeginPhase(bool shielded)
{
    _totalTime = 0;
    HealthBar().Object().SetActive(!shielded);
    if (shielded)
        _invincibleDuration = kShielded.DrawSeconds();
    else
        _noinvincibleDuration = kExposed.DrawSeconds();
}

Routine DefendingVirus::MoveShield(bool shielded)
{
    constexpr float kSeconds = 0.5f;
    // The clock restarts as the move begins, so the half second of moving counts as part of the
    // new phase.
    BeginPhase(shielded);
    for (VirusFadeAction& part : _fadeViruss) {
        if (shielded)
            part.FadeIn(kSeconds);
        else
            part.FadeOut(kSeconds);
    }
    _isFaded = true;
    // Until the wait is over the old state holds: a rising shield does not protect yet, and a
    // falling one still does.
    co_await RealSeconds(kSeconds);
    _invincible = shielded;
    _isFaded = false;
}

} // namespace KillVirus::Enemy::Entity
