#pragma once

#include "Engine/Animation/Clip.h"

namespace Engine {

/// What the Timeline and the Animator share: it shows one clip at a time, and leaves all at rest when deactivated.
class ClipPlayer : public Component {
public:
    void Bind(Fields& fields) override;

    /// How often the clip has played: it stays at 1 at the end, and counts on in a loop.
    float NormalizedTime() const;

    float speed = 1;

protected:
    /// Shows the clip's first pose at once, or on activation if it is not live.
    void Begin(const Clip& clip);
    /// Takes the clip on by this frame's time. One that has ended holds its last pose.
    void Advance();
    void ReturnToRest();

    bool HasClip() const { return m_Clip != nullptr; }
    bool HasEnded() const { return m_Clip && !m_Clip->Loops() && NormalizedTime() >= 1; }
    void Prepare(const Clip& clip) { m_Pose.Reserve(clip.PropertyCount()); }

private:
    void Show();

    bool m_RealTime = false;
    float m_Phase = 0; // the share of a loop at which it starts, to keep neighbours out of step

    const Clip* m_Clip = nullptr;
    double m_Time = 0;
    uint64_t m_FirstFrame = 0;
    Pose m_Pose;
};

} // namespace Engine
