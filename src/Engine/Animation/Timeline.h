#pragma once

#include "Engine/Animation/ClipPlayer.h"

namespace Engine {

/// Plays one clip: from its start at every activation, unless authored to wait for `Play`.
class Timeline final : public ClipPlayer {
public:
    void Bind(Fields& fields) override;

    /// From the start. On an inactive object, it starts with the activation.
    void Play();
    void Pause() { m_Paused = true; }
    void Resume() { m_Paused = false; }
    /// Puts everything back to rest.
    void Stop() { ReturnToRest(); }

    bool IsPlaying() const { return HasClip() && !m_Paused && !HasEnded(); }
    float Duration() const { return m_Clip.Duration(); }

private:
    void Created() override { Prepare(m_Clip); }
    void Activated() override;
    void LateTick() override;
    void Deactivated() override { Stop(); }

    Clip m_Clip;
    bool m_PlayOnActivation = true;
    bool m_Paused = false;
};

} // namespace Engine
