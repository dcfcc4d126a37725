/*
 * Scales each real frame into bounded game time and splits that into fixed steps, which are taken
 * by calling NextFixedStep until it answers false.
 */
#include "Engine/Core/Time.h"

#include <algorithm>

namespace Engine {

void Clock::BeginFrame(double realSeconds)
{
    const double seconds = std::clamp(realSeconds * scale, 0.0, kLongestFrame);
    ++frame;
    realNow += realSeconds;
    now += seconds;
    m_UnsteppedSeconds += seconds;
    realDelta = static_cast<float>(realSeconds);
    delta = m_FrameDelta = static_cast<float>(seconds);
}

bool Clock::NextFixedStep()
{
    const bool due = m_UnsteppedSeconds >= kFixedStep - kTolerance;
    if (due)
        m_UnsteppedSeconds -= kFixedStep;
    // The closing false gives `delta` back to the frame.
    delta = due ? static_cast<float>(kFixedStep) : m_FrameDelta;
    return due;
}

} // namespace Engine
