/*
 * Holds the list of voices and ages them by real seconds, so what counts as playing does not
 * depend on a device. Start only adds a voice; Flush later tries to give it a channel, or passes
 * volume and pause on to the one it has. New voices go to the end, and MakeRoomFor relies on that
 * order to find the oldest.
 */
#include "Engine/Audio/Mixer.h"

#include "Engine/Core/Time.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr int kMostShotsOfOneClip = 4;
constexpr int kMostShots = 24; // half of the speaker's channels, so that music always finds one

} // namespace

float Mixer::Voice::Volume() const
{
    if (!source)
        return gain;
    return source->mute ? 0 : gain * source->volume;
}

void Mixer::OpenSpeaker()
{
    // The flag is cleared before the attempt, so a failed one is not repeated.
    if (std::exchange(m_MayOpenSpeaker, false))
        m_Speaker = Speaker::Open();
}

void Mixer::Start(Voice voice)
{
    // A copy of its own, since the voice is moved away below and a listener may change the list
    // during the signal.
    const AudioClipPtr clip = voice.clip;
    if (!clip)
        return;
    m_Voices.push_back(std::move(voice));
    played(*clip);
}

Mixer::Voice* Mixer::MainVoiceOf(const AudioSource& source)
{
    const auto voice =
        std::ranges::find_if(m_Voices, [&](const Voice& each) { return each.source == &source && !each.oneShot; });
    // The pointer holds only until the list of voices next changes.
    return voice == m_Voices.end() ? nullptr : &*voice;
}

bool Mixer::IsPlaying(const AudioSource& source) const
{
    return std::ranges::any_of(m_Voices, [&](const Voice& voice) { return voice.source == &source && !voice.paused; });
}

void Mixer::StopMainVoice(const AudioSource& source)
{
    if (Voice* voice = MainVoiceOf(source)) {
        Silence(*voice);
        m_Voices.erase(m_Voices.begin() + (voice - m_Voices.data()));
    }
}

void Mixer::StopAllVoices(const AudioSource& source)
{
    for (Voice& voice : m_Voices) {
        if (voice.source == &source)
            Silence(voice);
    }
    std::erase_if(m_Voices, [&](const Voice& voice) { return voice.source == &source; });
}

void Mixer::Advance(double realSeconds)
{
    if (m_Suspended)
        return;
    for (Voice& voice : m_Voices)
        voice.elapsed += voice.paused ? 0 : realSeconds;
    // The speaker lags a little behind the clock, so the channel of a finished voice is left to ring out.
    std::erase_if(m_Voices, [](const Voice& voice) {
        return !voice.loop && voice.elapsed >= voice.clip->Length() - Clock::kTolerance;
    });
}

void Mixer::Flush()
{
    if (!m_Speaker)
        return;
    for (Voice& voice : m_Voices) {
        const bool paused = voice.paused || m_Suspended;
        if (voice.channel)
            m_Speaker->Adjust(*voice.channel, voice.Volume(), paused);
        else if (!paused && std::exchange(voice.isNew, false))
            Sound(voice);
    }
}

void Mixer::SetSuspended(bool suspended)
{
    m_Suspended = suspended;
    Flush();
}

void Mixer::Sound(Voice& voice)
{
    if (!voice.clip->m_Samples || (voice.oneShot && !MakeRoomFor(voice)))
        return;

    const auto channel = m_Speaker->Start(voice.clip->m_Samples, voice.Volume(), voice.loop);
    // The speaker may have finished a voice that the clock has not, and handed out its channel again.
    for (Voice& other : m_Voices) {
        // If the old holder kept the number, stopping it would cut off the new sound. When no
        // channel was free, only empty ones match, and resetting those changes nothing.
        if (other.channel == channel)
            other.channel.reset();
    }
    voice.channel = channel;
}

bool Mixer::MakeRoomFor(const Voice& oneShot)
{
    Voice *oldest = nullptr, *oldestTwin = nullptr;
    int shots = 0, twins = 0;
    for (Voice& voice : m_Voices) {
        // This also passes over the new voice itself, which is in the list but has no channel yet.
        if (!voice.oneShot || !voice.channel)
            continue;
        if (shots++ == 0)
            oldest = &voice;
        if (voice.clip != oneShot.clip)
            continue;
        // Twins that start together are one sound, only louder.
        if (voice.elapsed == 0 && voice.Volume() >= oneShot.Volume())
            return false;
        if (twins++ == 0)
            oldestTwin = &voice;
    }

    // With four twins sounding, the new shot ends the oldest of them. That frees a channel as
    // well, so the total matters only otherwise.
    if (twins >= kMostShotsOfOneClip)
        Silence(*oldestTwin);
    else if (shots >= kMostShots)
        Silence(*oldest);
    return true;
}

void Mixer::Silence(Voice& voice)
{
    // Only Sound hands out channels, and it needs a speaker, so a held channel means that there is
    // one.
    if (voice.channel)
        m_Speaker->Stop(*std::exchange(voice.channel, std::nullopt));
}

} // namespace Engine
