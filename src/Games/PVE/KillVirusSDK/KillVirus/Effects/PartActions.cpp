/*
 * Moves the parts of a virus: fades, slides, rocking, pulses and thrusts. Some hand the whole
 * motion to tweens, while others add up frame time and work out the position from the share of the
 * present leg. Two-way motions keep a flag for the direction, which flips at the end of a leg.
 */
#include "Games/PVE/KillVirusSDK/KillVirus/Effects/PartActions.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"

#include <cmath>

namespace KillVirus {

using namespace Engine;

void VirusFadeAction::Bind(Fields& fields)
{
    fields("inPos", inPos);
    fields("outPos", outPos);
    fields("_spriteRenderer", _spriteRenderer);
    fields("_isEnablePos", _isEnablePos);
    fields("_isEnableAlpha", _isEnableAlpha);
}

void VirusFadeAction::Initi()
{
    if (_isEnableAlpha)
        _spriteRenderer->color = kWhite;
    if (_isEnablePos)
        Object().SetLocalPosition(inPos);
}

void VirusFadeAction::FadeTo(float alpha, Vec3 position, float time)
{
    if (_isEnableAlpha)
        Fade(_spriteRenderer, alpha, time).Ease(Ease::Linear);
    if (_isEnablePos)
        MoveLocal(*this, position, time).Ease(Ease::Linear);
}

// May be called in mid-leg, and keeps the direction. At 0.2 seconds into a leg of 0.5, a new
// duration of 1 moves the time to 0.4.
void VirusPingPongAction::Initi(Vec3 start, Vec3 end, float duration)
{
    // Keeps the share of the way that it has come, so that a quicker stroke does not overshoot. A leg of no time has
    // no share to keep.
    if (_duration > 0 && duration > 0)
        _totalTime = _totalTime / _duration * duration; // the share first: a ratio of two legs may overflow
    else
        _totalTime = 0;
    m_Start = start;
    m_End = end;
    _duration = duration;
}

void VirusPingPongAction::OnUpdate()
{
    if (_duration <= 0) {
        // A leg of no time ends as it begins, one a frame: the part stands at either end in turn.
        _isUp = !_isUp;
        Object().SetLocalPosition(_isUp ? m_Start : m_End);
        return;
    }
    // However many legs a frame spans, in one step: a leg far shorter than a frame would take a count of each.
    _totalTime += Time::Delta();
    // With a leg of 0.1 and a time of 0.25, two legs have passed: the direction stays, and 0.05 is
    // left, half of the next leg. An odd count turns the part round. Dividing as double keeps a
    // tiny leg from overflowing the quotient.
    const double legs = std::floor(static_cast<double>(_totalTime) / _duration);
    if (std::fmod(legs, 2) != 0)
        _isUp = !_isUp;
    _totalTime = std::fmod(_totalTime, _duration);
    const float share = _totalTime / _duration;
    Object().SetLocalPosition(Lerp(m_Start, m_End, _isUp ? share : 1 - share));
}

void VirusPingPongAction::Activated()
{
    constexpr float kSeconds = 0.5f;
    Object().SetLocalPosition(Vec3(0));
    _isUp = true;
    // Keeps the ends set earlier but puts the leg back to half a second; a caller that wants
    // another pace must call Initi after activation.
    Initi(m_Start, m_End, kSeconds);
}

void VirusPingPongRotateAction::Bind(Fields& fields)
{
    fields("_minAngle", _minAngle);
    fields("_maxAngle", _maxAngle);
    fields("rotateSpeed", rotateSpeed);
    fields("_isLeft", _isLeft);
    fields("_circle", _circle);
}

void VirusPingPongRotateAction::Tick()
{
    constexpr int kAlphaPerFrame = 5, kOpaque = 255;
    // Runs through 5, 10 and so on to 250 and then drops to 0, a round of 51 frames whatever their
    // length.
    _num = (_num + kAlphaPerFrame) % kOpaque;
    if (_circle)
        _circle->color = kWhite.WithAlpha(static_cast<float>(_num) / kOpaque);

    Object().Turn((_isLeft ? rotateSpeed : -rotateSpeed) * Time::Delta());
    // Brings the angle to between -180 and 180, so that 350 reads as -10 and can be compared with
    // _minAngle.
    const float angle = std::remainder(Object().LocalAngle(), 360.0f);
    // Turns round only once the angle has passed a limit, so it may overshoot by one frame's turn.
    _isLeft = _isLeft ? angle <= _maxAngle : angle < _minAngle;
}

void VirusScaleAction::Bind(Fields& fields)
{
    fields("minScale", minScale);
    fields("maxScale", maxScale);
}

void VirusScaleAction::Initi()
{
    constexpr float kShortestPause = 1, kLongestPause = 3;
    // A pulse still running would otherwise go on scaling the part, and flip _isZoomOut when it
    // completes.
    t.Kill();
    _isZoomOut = false;
    Object().SetLocalScale({maxScale, maxScale, 1});
    _zoomOutDuration = Random::Float(kShortestPause, kLongestPause);
    _zoomInduration = Random::Float(kShortestPause, kLongestPause);
}

void VirusScaleAction::OnUpdate()
{
    _totalTime += Time::Delta();
    // The time keeps growing during a pulse, so the check on the tween is what stops a new pulse
    // from starting each frame.
    if (_totalTime <= (_isZoomOut ? _zoomOutDuration : _zoomInduration) || !t.IsOver())
        return;

    constexpr float kSecondsPerUnit = 2;
    const float from = _isZoomOut ? minScale : maxScale, to = _isZoomOut ? maxScale : minScale;
    // The time follows the distance, which keeps the pace the same: from 1 to 0.8 takes 0.4
    // seconds.
    t = Scale(*this, {to, to, 1}, std::abs(to - from) * kSecondsPerUnit).From(Vec3(from, from, 1)).OnComplete([this] {
        // Reset at the end of the pulse, so that the next pause is counted in full.
        _totalTime = 0;
        _isZoomOut = !_isZoomOut;
    });
}

void VirusStretchAction::Bind(Fields& fields)
{
    fields("_moveDir", _moveDir);
    fields("_originPos", _originPos);
}

void VirusStretchAction::OnUpdate(float delta)
{
    if (!_isStretch) {
        _waittotalTime += delta;
        if (_waittotalTime >= _waitDuration)
            BeginStretch();
        return;
    }

    _totalTime += delta;
    const float share = _totalTime / _duration;
    Object().SetLocalPosition(Lerp(_originPos, _tartgetPos, _isOut ? share : 1 - share));
    if (_totalTime < _duration)
        return;
    // Time beyond the end of the way out counts towards the way back.
    _totalTime -= _duration;
    // The end of the way out only clears _isOut, and the same length is then run in reverse; the
    // end of the way back starts a pause.
    if (!std::exchange(_isOut, false))
        BeginPause();
}

void VirusStretchAction::Activated()
{
    Object().SetLocalPosition(_originPos);
    // Half of the activations start with a thrust and half with a pause, so parts shown together
    // fall out of step.
    if (Random::Int(0, 2) == 0)
        BeginStretch();
    else
        BeginPause();
}

void VirusStretchAction::BeginStretch()
{
    constexpr float kSpeed = 5;
    _curLength = Random::Float(_minLegnth, _maxLegnth);
    _tartgetPos = _originPos + Normalized(_moveDir) * _curLength;
    // Lengths of 1 to 1.4 at this speed take 0.2 to 0.28 seconds each way.
    _duration = _curLength / kSpeed;
    _totalTime = 0;
    _isStretch = _isOut = true;
}

void VirusStretchAction::BeginPause()
{
    constexpr float kShortest = 0.1f, kLongest = 0.3f;
    _waitDuration = Random::Float(kShortest, kLongest);
    _waittotalTime = 0;
    _isStretch = false;
}

} // namespace KillVirus
