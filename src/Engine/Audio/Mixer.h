#pragma once

#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/Speaker.h"

namespace Engine {

/// Keeps track of what is playing, by the real-time clock alone, and has the speaker follow if there is one.
/// Games use it through AudioSource.h.
class Mixer : public Service<Mixer> {
public:
    /// One playing of a clip.
    struct Voice {
        float Volume() const;

        AudioClipPtr clip;
        const AudioSource* source = nullptr; // a source stops its voices before it goes
        bool oneShot = false;
        bool loop = false;
        float gain = 1;
        bool paused = false;
        double elapsed = 0;
        bool isNew = true; // the speaker has yet to hear of it
        std::optional<Speaker::Channel> channel;
    };

    explicit Mixer(bool audible) : m_MayOpenSpeaker(audible) {}

    /// Tries for the audio device, once. That takes a while, so it is left until the first clip is loaded.
    void OpenSpeaker();

    void Start(Voice voice);
    /// The voice of the source's own clip, if that is playing or paused.
    Voice* MainVoiceOf(const AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;
    void StopMainVoice(const AudioSource& source);
    void StopAllVoices(const AudioSource& source);

    void Advance(double realSeconds);
    /// Lets the speaker hear what this frame has started and changed.
    void Flush();
    void SetSuspended(bool suspended);

    Signal<const AudioClip&> played;

private:
    void Sound(Voice& voice);
    bool MakeRoomFor(const Voice& oneShot);
    void Silence(Voice& voice);

    bool m_MayOpenSpeaker;
    std::unique_ptr<Speaker> m_Speaker;
    std::vector<Voice> m_Voices; // oldest first
    bool m_Suspended = false;
};

} // namespace Engine
