#pragma once

#include "Engine/Core/Service.h"

#include <cstdint>

namespace Engine {

/// Counts frames and seconds from the durations that the Runtime's caller supplies.
class Clock : public Service<Clock> {
public:
    static constexpr double kFixedStep = 1.0 / 60;
    static constexpr double kLongestFrame = 1.0 / 3; // game seconds
    /// Sums of frame times miss a round duration by a hair; a wait that is this near its end is over.
    static constexpr double kTolerance = 1e-5;

    void BeginFrame(double realSeconds);
    /// True, and `delta` is the fixed step, while this frame owes the physics another step.
    bool NextFixedStep();

    uint64_t frame = 0;
    double now = 0, realNow = 0;
    float delta = 0, realDelta = 0;
    float scale = 1;

private:
    float m_FrameDelta = 0;
    double m_UnsteppedSeconds = 0;
};

/// Game time is scaled, and one frame adds at most 1/3 s to it. Real time is neither.
namespace Time {

inline uint64_t Frame()
{
    return Clock::Get().frame;
}
inline double Now()
{
    return Clock::Get().now;
}
inline double RealNow()
{
    return Clock::Get().realNow;
}
/// The game time that this frame, or this physics step, covers.
inline float Delta()
{
    return Clock::Get().delta;
}
inline float RealDelta()
{
    return Clock::Get().realDelta;
}
inline float Scale()
{
    return Clock::Get().scale;
}
inline void SetScale(float scale)
{
    Clock::Get().scale = scale;
}

} // namespace Time
} // namespace Engine
