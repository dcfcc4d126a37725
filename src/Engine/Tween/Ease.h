#pragma once

namespace Engine {

// clang-format off
/// How a change is paced. `In` starts gently, `Out` ends gently; `Back` and `Elastic` overshoot.
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// The share of the way that is covered at the share `t` of the time: exactly 0 up to 0, and exactly 1 from 1 on.
float Eased(Ease ease, float t);

} // namespace Engine
