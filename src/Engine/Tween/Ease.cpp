#include "Engine/Tween/Ease.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float InBack(float t)
{
    constexpr float kPull = 1.70158f; // swings out by a tenth
    return t * t * ((kPull + 1) * t - kPull);
}

float InElastic(float t)
{
    constexpr float kPeriod = 0.3f;
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

/// Backwards in time: a fall and three rebounds, each a quarter as high as the last.
float InBounce(float t)
{
    const float time = (1 - t) * 2.75f; // the fall takes 1
    float peakTime = 0, halfWidth = 1;
    while (time > peakTime + halfWidth && halfWidth > 0.125f) {
        peakTime += 1.5f * halfWidth;
        halfWidth /= 2;
    }
    return halfWidth * halfWidth - (time - peakTime) * (time - peakTime);
}

/// The `In` form of each family, in the order of the enumeration. The other two forms are its mirror images.
constexpr float (*kFamilies[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    InBack,
    InElastic,
    InBounce,
};

} // namespace

float Eased(Ease ease, float t)
{
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    if (ease == Ease::Linear)
        return t;

    enum Form { In, Out, InOut, FormCount };
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = kFamilies[index / FormCount];
    switch (index % FormCount) {
    case In: return in(t);
    case Out: return 1 - in(1 - t);
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

} // namespace Engine
