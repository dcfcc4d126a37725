/*
 * Keeps a clock for one clip and has the clip show its pose at that time. Begin sets the clock and
 * shows the first pose, Advance moves it on, and ReturnToRest drops the clip and undoes its
 * changes.
 */
#include "Engine/Animation/ClipPlayer.h"

#include "Engine/Core/Time.h"

#include <cmath>

namespace Engine {

void ClipPlayer::Bind(Fields& fields)
{
    fields("speed", speed);
    fields("realTime", m_RealTime);
    fields("phase", m_Phase);
}

float ClipPlayer::NormalizedTime() const
{
    return m_Clip ? static_cast<float>(m_Time / m_Clip->Duration()) : 0;
}

void ClipPlayer::Begin(const Clip& clip)
{
    m_Clip = &clip;
    m_Time = clip.Loops() ? m_Phase * clip.Duration() : 0;
    m_FirstFrame = Time::Frame();
    m_Pose.Restore();
    // Not left to the next tick: a new scene is drawn once before it ticks.
    Show();
}

void ClipPlayer::Advance()
{
    if (!m_Clip || HasEnded())
        return;
    // The frame in which the clip began adds no time, so its first pose is not skipped.
    if (Time::Frame() != m_FirstFrame)
        m_Time += glm::max(speed, 0.0f) * (m_RealTime ? Time::RealDelta() : Time::Delta());
    // Set to the exact duration, so that NormalizedTime gives 1 and HasEnded turns later calls
    // away.
    if (!m_Clip->Loops() && m_Time + Clock::kTolerance >= m_Clip->Duration())
        m_Time = m_Clip->Duration();
    Show();
}

void ClipPlayer::Show()
{
    if (m_Clip && IsLive())
        m_Clip->Show(Object(), m_Pose,
                     static_cast<float>(m_Clip->Loops() ? std::fmod(m_Time, m_Clip->Duration()) : m_Time));
}

void ClipPlayer::ReturnToRest()
{
    m_Clip = nullptr;
    m_Pose.Restore();
}

} // namespace Engine
