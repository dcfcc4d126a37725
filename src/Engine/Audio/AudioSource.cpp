/*
 * Turns a source's calls into voices of the Mixer, which keeps the time and makes the sound. Play
 * keeps to one main voice, and one-shots run beside it. Voices point back to their source, so a
 * later change of volume or mute still reaches them, and the destructor has to remove them.
 */
#include "Engine/Audio/AudioSource.h"

#include "Engine/Audio/Mixer.h"

namespace Engine {

AudioSource::~AudioSource()
{
    // One that played from a `Created` hook may go without ever having been live.
    if (Mixer* mixer = Mixer::Find())
        mixer->StopAllVoices(*this);
}

void AudioSource::Bind(Fields& fields)
{
    fields("clip", clip);
    fields("loop", loop);
    fields("volume", volume);
    fields("mute", mute);
    fields("playOnActivation", playOnActivation);
    fields.Operation("Play", [this] { Play(); });
    fields.Operation("Stop", [this] { Stop(); });
}

void AudioSource::Activated()
{
    if (playOnActivation)
        Play();
}

void AudioSource::Play()
{
    if (!CanPlay())
        return;

    Mixer& mixer = Mixer::Get();
    // Only a paused voice of the same clip goes on; one still playing is replaced, so a second
    // Play restarts the clip.
    if (Mixer::Voice* voice = mixer.MainVoiceOf(*this); voice && voice->paused && voice->clip == clip) {
        voice->paused = false;
        return;
    }
    mixer.StopMainVoice(*this);
    mixer.Start({.clip = clip, .source = this, .loop = loop});
}

void AudioSource::Pause()
{
    if (Mixer::Voice* voice = Mixer::Get().MainVoiceOf(*this))
        voice->paused = true;
}

void AudioSource::Stop()
{
    Mixer::Get().StopAllVoices(*this);
}

void AudioSource::PlayOneShot(const AudioClipPtr& sound, float gain)
{
    if (CanPlay())
        Mixer::Get().Start({.clip = sound, .source = this, .oneShot = true, .gain = gain});
}

bool AudioSource::IsPlaying() const
{
    return Mixer::Get().IsPlaying(*this);
}

void Audio::PlayOneShot(const AudioClipPtr& clip, float volume)
{
    // With no source set, stopping a source leaves this voice alone, and its gain is its whole
    // volume.
    Mixer::Get().Start({.clip = clip, .oneShot = true, .gain = volume});
}

Signal<const AudioClip&>& Audio::Played()
{
    return Mixer::Get().played;
}

} // namespace Engine
