/*
 * Picks the engine tween for a move or a turn according to the space, and places a move at its
 * start.
 */
#include "Tool/Tweens/GameTweens.h"

namespace Tool {

using namespace Engine;

void DoMove::InitTweener()
{
    anim = space == Space::World ? Move(*this, endValue, time) : MoveLocal(*this, endValue, time);
}

void DoMove::JumpToStart()
{
    Object().SetLocalPosition(startValue); // for its depth
    // Comes second so that the anchored position has the last word.
    Object().Rect().SetAnchoredPosition(startValue);
}

void DoRotation::InitTweener()
{
    anim = space == Space::World ? Rotate(*this, endValue, time) : RotateBy(*this, endValue, time);
}

} // namespace Tool
