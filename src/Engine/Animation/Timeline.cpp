/*
 * Plays its own clip through ClipPlayer: activation or Play begins it, late ticks move it on
 * unless paused, and deactivation puts everything back to rest.
 */
#include "Engine/Animation/Timeline.h"

namespace Engine {

void Timeline::Bind(Fields& fields)
{
    ClipPlayer::Bind(fields);
    fields("playOnActivation", m_PlayOnActivation);
    m_Clip.Bind(fields);
    m_Clip.Check(Object());

    fields.Operation("Play", [this] { Play(); });
    fields.Operation("Pause", [this] { Pause(); });
    fields.Operation("Resume", [this] { Resume(); });
    fields.Operation("Stop", [this] { Stop(); });
}

void Timeline::Play()
{
    m_Paused = false;
    Begin(m_Clip);
}

void Timeline::Activated()
{
    // A clip is already held if Play was called while inactive.
    if (m_PlayOnActivation || HasClip())
        Play();
}

void Timeline::LateTick()
{
    if (!m_Paused)
        Advance();
}

} // namespace Engine
