/*
 * Shows the pieces sliding after a drop. Initialize lets the board close its gaps at once and
 * notes a target for each slide, then OnUpdate moves the actors there frame by frame.
 */
#include "Games/PVP/SquareRoad/Round/RoundTask_DropActor.h"

#include "Games/PVP/SquareRoad/AssetFetch.h"
#include "Games/PVP/SquareRoad/Match/GameMode.h"

#include <algorithm>

using namespace Engine;

namespace BrenkoGameSDK::Games::SquareRoad {

void RoundTask_DropActor::Initialize(GameMode& match, GameWorld& world)
{
    BaseRoundTask::Initialize(match, world);
    for (const Slide& slide : world.GetBoard().Drop(match.GetCurrentFaction())) {
        const Vec3 target = world.GetGlobalPositionByGlobalInfo(slide.x, slide.toY);
        Actor& actor = world.BeginSlide(slide);
        // The direction is measured after BeginSlide, from where the actor then stands.
        m_MovingActors.push_back({actor, target, Normalized(target - actor.GetPosition()), slide.x, slide.toY});
    }
}

void RoundTask_DropActor::OnUpdate(float deltaTime)
{
    // Also true of an empty list, so a drop without slides finishes on the first update.
    if (std::ranges::all_of(m_MovingActors, &MovingActor::IsFinish))
        return Finish();
    const float distance = AssetFetch::Instance()->Config.ActorMoveSpeed * deltaTime;
    for (MovingActor& moving : m_MovingActors)
        moving.IsFinish = moving.IsFinish || moving.Advance(distance);
}

void RoundTask_DropActor::Destroy()
{
    // The entries refer to actors, and the task may be initialised again.
    m_MovingActors.clear();
    BaseRoundTask::Destroy();
}

bool RoundTask_DropActor::MovingActor::Advance(float distance) const
{
    const Vec3 position = Actor.GetEntity().LocalPosition() + Directory * distance;
    // At or past the target the product is no longer positive: 0.3 away with a step of 0.5 gives
    // -0.2, and the actor is put exactly on the target.
    const bool arrives = glm::dot(TargetPosition - position, Directory) <= 0;
    Actor.MoveTo(arrives ? TargetPosition : position);
    if (arrives)
        Actor.UpdateGlobal(GlobalX, GlobalY);
    return arrives;
}

} // namespace BrenkoGameSDK::Games::SquareRoad
