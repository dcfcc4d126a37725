/*
 * Animates six kinds of virus whose action is only a movement of their own parts or size. Some
 * move in every frame; others let a clock start a turn or a tween, and RunAway is then that single
 * action. Born resets the clocks and poses, so that a new life does not begin in the middle of an
 * action.
 */
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/Kinds/PlainKinds.h"

#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/VirusMove.h"

namespace KillVirus::Enemy::Entity {

using namespace Engine;

void NormalVirus::Bind(Fields& fields)
{
    Virus::Bind(fields);
    fields("_top", _top);
    fields("_bottom", _bottom);
}

void NormalVirus::RunAway()
{
    constexpr float kSpin = 100;
    Spin(_top, kSpin);
    Spin(_bottom, -kSpin);
}

void CollisionVirus::Bind(Fields& fields)
{
    Virus::Bind(fields);
    fields("_rotateTransform", _rotateTransform);
}

void CollisionVirus::Born(const VirusData& virusData)
{
    Virus::Born(virusData);
    _isRotate = false;
    _totalTime.Reset();
}

void CollisionVirus::Tick()
{
    constexpr float kNotch = 60;
    if (_isRotate) {
        RunAway();
    } else if (_totalTime.Step(_rotateDuration, ShotClock::Due::Reached)) {
        _isRotate = true;
        // At 100 degrees a second a notch of 60 takes 0.6 seconds, and six notches make a full
        // circle.
        _totalAngle = kNotch;
    }
}

void CollisionVirus::RunAway()
{
    constexpr float kSpin = 100;
    // The last step is cut to what is left of the notch, so that frame times do not add up to a
    // drift. With 0.5 degrees left, a step of 1.6 becomes 0.5, the rest is exactly 0, and the turn
    // ends.
    const float step = std::min(kSpin * Time::Delta(), _totalAngle);
    _rotateTransform->Turn(step);
    _totalAngle -= step;
    _isRotate = _totalAngle > 0;
}

void ThreePointsVirus::Bind(Fields& fields)
{
    Virus::Bind(fields);
    fields("_scaleActions", _scaleActions);
}

void ThreePointsVirus::Born(const VirusData& virusData)
{
    Virus::Born(virusData);
    for (VirusScaleAction& lobe : _scaleActions)
        lobe.Initi();
}

void ThreePointsVirus::RunAway()
{
    for (VirusScaleAction& lobe : _scaleActions)
        lobe.OnUpdate();
}

void LaunchVirus::Bind(Fields& fields)
{
    Virus::Bind(fields);
    fields("_lanuch", _lanuch);
    fields("_virus", _virus);
}

void LaunchVirus::Born(const VirusData& virusData)
{
    Virus::Born(virusData);
    _totalTime.Reset();
    // A life that ended during a kick may have left the part stretched.
    _lanuch->SetLocalScale(1);
}

void LaunchVirus::Tick()
{
    if (_totalTime.Step(_lanuchDuration))
        RunAway();

    constexpr float kAgility = 10;
    for (SceneObject* part : {_lanuch.Get(), _virus.Get()}) {
        // Covers a share of the way to the swimming direction in each frame, about a sixth at 60
        // frames a second, so the parts swing round smoothly instead of snapping.
        const Vec3 axis = Lerp(part->Right(), VirusMove().MoveDirection, kAgility * Time::Delta());
        part->SetAngle(SignedAngle(kRight, axis));
    }
}

void LaunchVirus::RunAway()
{
    constexpr float kStretch = 1.3f, kStrokeSeconds = 0.5f, kPauseSeconds = 0.2f;
    // Stretch, pause and return take 0.5 + 0.2 + 0.5 = 1.2 seconds, well within the 5 between
    // kicks, so the tweens do not fight over the scale.
    Sequence(*this)
        .Append(Scale(_lanuch, {kStretch, 1, 1}, kStrokeSeconds).Ease(Ease::OutCubic))
        .AppendInterval(kPauseSeconds)
        .Append(Scale(_lanuch, 1, kStrokeSeconds).Ease(Ease::InCubic));
}

void ExpansionVirus::Bind(Fields& fields)
{
    Virus::Bind(fields);
    fields("rotateTransform", rotateTransform);
}

void ExpansionVirus::Born(const VirusData& virusData)
{
    Virus::Born(virusData);
    _totalTime.Reset();
}

void ExpansionVirus::Tick()
{
    constexpr float kSpin = 200;
    if (_totalTime.Step(_runAwayDuration))
        RunAway();
    Spin(rotateTransform, kSpin);
}

void ExpansionVirus::RunAway()
{
    constexpr float kLargest = 2, kSecondsEachWay = 1;
    const auto swell = [this](float factor) { SetSizeFactor(SizeCause::Swell, factor); };
    // Out and back take 2 seconds of the 3 between starts. OutBack overshoots before it settles,
    // so the size briefly passes the factor of 2.
    Sequence(*this)
        .Append(Animate(*this, 1.0f, kLargest, kSecondsEachWay, swell).Ease(Ease::OutBack))
        .Append(Animate(*this, kLargest, 1.0f, kSecondsEachWay, swell).Ease(Ease::OutBounce));
}

} // namespace KillVirus::Enemy::Entity
