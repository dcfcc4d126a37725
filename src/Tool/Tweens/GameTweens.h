#pragma once

#include "Tool/Tweens/GameTweenBase.h"

namespace Tool {

/// `startValue` is an anchored position; `endValue` is a position in `space`.
class DoMove final : public GameTweenBase {
    void InitTweener() override;
    void JumpToStart() override;
};

/// In the world it turns to the Euler angles `endValue`; locally, by them. `startValue` is always in the world.
class DoRotation final : public GameTweenBase {
    void InitTweener() override;
    void JumpToStart() override { Object().SetEuler(startValue); }
};

class DoScale final : public GameTweenBase {
    void InitTweener() override { anim = Engine::Scale(*this, endValue, time); }
    void JumpToStart() override { Object().SetLocalScale(startValue); }
};

} // namespace Tool
