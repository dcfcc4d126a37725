/*
 * Two small effects that run by themselves: one shrinks its object to nothing and then destroys
 * it, the other moves its object towards a goal a step per tick.
 */
#include "Games/PVE/BlockPuzzle/Play/Effects.h"

#include "Engine/Tween/Tween.h"
#include "Games/PVE/BlockPuzzle/Shell/ExtentionMethods.h"

namespace BlockPuzzle {

using namespace Engine;

void DestroyBlock::Activated()
{
    constexpr float kShrinkSeconds = 0.5f;
    Scale(*this, Vec3(0, 0, 1), kShrinkSeconds).Ease(kDefaultEase).OnComplete([this] { DestroyObject(); });
}

void ScoreTuoWei::Tick()
{
    constexpr float kStepPerFrame = 50, kArrived = 0.1f;
    if (!IsMove)
        return;
    // From 120 away the distance falls to 70, to 20 and then to 0, since a step does not
    // overshoot; that ends the movement.
    Object().SetLocalPosition(MoveTowards(Object().LocalPosition(), pos, kStepPerFrame));
    IsMove = glm::distance(Object().LocalPosition(), pos) >= kArrived;
}

} // namespace BlockPuzzle
