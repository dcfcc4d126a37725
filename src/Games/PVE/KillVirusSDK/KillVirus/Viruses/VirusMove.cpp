/*
 * Moves a virus in a straight line each tick, after steering and palsy, so that both already count
 * in that tick's step. The step is then corrected at the edges, which may turn the direction.
 * Contact with another virus changes only the direction, and the next step picks it up. `Initi`
 * must run first in each life: it clears what the last life left and sets `IsUpdate`, without
 * which nothing moves.
 */
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/VirusMove.h"

#include "Engine/Core/Time.h"
#include "Engine/Physics/Collider.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Common/Hits.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Ship/VirusPlayer.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/BaseVirus.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/Surroundings.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/VirusTool.h"

namespace KillVirus {

using namespace Engine;
using namespace VirusTool;

namespace {

/// The turn that takes a virus off a level course, on which it would cross the screen for ever.
constexpr float kTiltDegrees = 10;

bool RunsLevel(Vec3 direction)
{
    constexpr float kWithinDegrees = 5;
    // The x of a unit vector is the cosine of its angle to the horizontal, so above about 0.996
    // the course is within 5 degrees of level, leftwards or rightwards.
    return std::abs(direction.x) > std::cos(glm::radians(kWithinDegrees));
}

/// Whether the main gun can hit a virus at this height: the ship gets no lower, and its bullets end below the header.
bool IsInReach(float y)
{
    constexpr float kMargin = 2;
    return y > BottomY + kMargin && y < TopY - kMargin;
}

} // namespace

void VirusMove::Initi(float speed, Vec3 direction)
{
    Speed = OriginSpeed = speed;
    MoveDirection = Normalized(direction);
    BorderRadius = Radius();
    IsUpdate = true;
    IsTracking = _isPalsy = false;
    _speedMul = _palsyMul = 1;
    _totalTime = 0;
}

void VirusMove::SpeedUp(float mul)
{
    // From a speed of 3, `SpeedUp(2)` gives 6, and a following `SpeedUp(0.5)` gives 1.5, not 3.
    Speed = Speed / _speedMul * mul;
    _speedMul = mul;
}

void VirusMove::Palsy()
{
    constexpr float kSeconds = 3;
    _totalTime = kSeconds;
    _isPalsy = true;
}

void VirusMove::Tick()
{
    if (!IsUpdate)
        return;
    if (IsTracking)
        SteerToShip();
    UpdatePalsy();
    Advance();
}

void VirusMove::SteerToShip()
{
    constexpr float kInertia = 9;
    if (const VirusPlayer* ship = ActiveShip()) {
        const Vec3 towards = Normalized(ship->Object().Position() - Object().Position());
        // The old direction outweighs the new one nine to one, so a tick turns the virus by at
        // most about 6.4 degrees.
        MoveDirection = Normalized(towards + kInertia * MoveDirection);
    }
}

void VirusMove::UpdatePalsy()
{
    constexpr float kSlowest = 0.5f;
    const float dt = Time::Delta();
    Speed /= _palsyMul;
    // The multiplier changes by 1 a second: it reaches a half after 0.5 seconds, stays there until
    // the time is up and takes another 0.5 seconds to recover.
    _palsyMul = std::clamp(_palsyMul + (_isPalsy ? -dt : dt), kSlowest, 1.0f);
    Speed *= _palsyMul;
    if (_isPalsy) {
        _totalTime -= dt;
        _isPalsy = _totalTime >= 0;
    }
}

void VirusMove::Advance()
{
    Vec3 next = Object().Position() + MoveDirection * Speed * Time::Delta();
    const Edge edge = BounceOffEdges(next, MoveDirection, Radius());
    // With a border radius of 1, the virus goes from -9.6 to 11.6. It may stand above the top
    // there, because the top turns only a virus that moves up.
    if (edge == Edge::None && next.y <= BottomY - BorderRadius)
        next = {next.x, TopY + BorderRadius, 0};
    Object().SetPosition(next);

    // Left on a level course where it cannot be shot, it would keep the level from ever ending.
    if (edge == Edge::Side && !IsInReach(next.y) && RunsLevel(MoveDirection))
        MoveDirection = Rotated(MoveDirection, std::copysign(kTiltDegrees, -MoveDirection.x));
}

bool VirusCollision::IsCanCollision() const
{
    constexpr float kMargin = 0.2f;
    return Object().Position().y < TopY - _virusMove->Radius() - kMargin;
}

void VirusCollision::TriggerEntered(Collider& other)
{
    const BaseVirus* otherVirus = VirusOf(other);
    if (!otherVirus || !IsCanCollision())
        return;

    constexpr float kPush = 2, kPushOfSmaller = 0.5f;
    Vec3& direction = _virusMove->MoveDirection;
    float push = kPush;
    if (const auto& self = Object().Get<BaseVirus>(); self.Kind() == VirusName::CollisionVirus) {
        if (self.SplitLevel < otherVirus->SplitLevel) {
            direction = -direction;
            return;
        }
        if (self.SplitLevel > otherVirus->SplitLevel)
            push = kPushOfSmaller;
    }
    // A push of 2 reverses a head-on course (-1 + 2 = 1), while 0.5 leaves a bigger collision
    // virus running on (-1 + 0.5 = -0.5).
    direction = Normalized(direction + push * Normalized(Object().Position() - other.Object().Position()));
    if (RunsLevel(direction))
        direction = Rotated(direction, kTiltDegrees);
}

} // namespace KillVirus
