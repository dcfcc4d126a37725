#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Content/Fields.h"
#include "Engine/Core/Signal.h"

namespace Engine {

/// Plays a clip, and any number of one-shots over it. Sounds last their length in real time whether or not there is a
/// device, and stand still while the application is in the background. A source that is disabled or on an inactive
/// object is silent, and playing no clip does nothing.
class AudioSource final : public Component {
public:
    ~AudioSource() override;
    void Bind(Fields& fields) override;

    /// Starts `clip` from its beginning, or goes on with it if it is the one that was paused.
    void Play();
    void Pause();
    /// Ends the one-shots too.
    void Stop();
    /// `gain` is multiplied by the source's volume.
    void PlayOneShot(const AudioClipPtr& sound, float gain = 1);
    /// One-shots count; a paused clip does not.
    bool IsPlaying() const;

    AudioClipPtr clip; // read by Play
    bool loop = false; // read by Play
    float volume = 1;
    bool mute = false;
    bool playOnActivation = false;

private:
    void Activated() override;
    void Deactivated() override { Stop(); }
    bool CanPlay() const { return IsEnabled() && Object().IsActiveInScene(); }
};

namespace Audio {

/// Plays a clip to its end, whatever becomes of the caller or the scene.
void PlayOneShot(const AudioClipPtr& clip, float volume = 1);
/// Raised whenever a clip starts, heard or not.
Signal<const AudioClip&>& Played();

} // namespace Audio
} // namespace Engine
