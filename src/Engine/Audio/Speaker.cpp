/*
 * Wraps SDL_mixer: Open sets up the audio subsystem and a mono float device, and Start, Adjust and
 * Stop work on its numbered channels. The limiter runs over the finished mix in a callback, so it
 * is hooked in after the device opens and unhooked before it closes.
 */
#include "Engine/Audio/Speaker.h"

#include "Engine/Core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr int kChannels = 48;
constexpr int kBufferSamples = 1024;

int MixerVolume(float volume)
{
    // A volume of 0.5 becomes 64 of 128. The clamp matters below zero too, where SDL_mixer would
    // only report the volume and not set it.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

} // namespace

void Limiter::Apply(std::span<float> samples)
{
    constexpr float kCeiling = 0.95f;
    constexpr float kRecoveryPerSample = 1 / (0.15f * Speaker::kSampleRate);
    for (float& sample : samples) {
        // The gain closes a small share of its gap to 1 with each sample, over a time constant of
        // 0.15 s, or 6615 samples.
        m_Gain += (1 - m_Gain) * kRecoveryPerSample;
        // Loud samples lower the gain at once: at gain 1, a sample of 1.9 makes it 0.95 / 1.9 =
        // 0.5 and comes out at 0.95.
        if (std::abs(sample) * m_Gain > kCeiling)
            m_Gain = kCeiling / std::abs(sample);
        sample *= m_Gain;
    }
}

std::unique_ptr<Speaker> Speaker::Open()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        // Mixed as floats, loud sums reach the limiter whole instead of being cut off.
        if (Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 1, kBufferSamples, nullptr, /*allowed_changes=*/0) == 0)
            return std::unique_ptr<Speaker>(new Speaker);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Log::Info("playing without sound: {}", SDL_GetError());
    return nullptr;
}

Speaker::Speaker()
{
    Mix_AllocateChannels(kChannels);
    const auto limit = [](void* limiter, Uint8* stream, int bytes) {
        static_cast<Limiter*>(limiter)->Apply({reinterpret_cast<float*>(stream), bytes / sizeof(float)});
    };
    Mix_SetPostMix(limit, &m_Limiter);
}

Speaker::~Speaker()
{
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Speaker::Samples Speaker::Load(const std::string& file) const
{
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk)
        throw std::runtime_error(fmt::format("{}: {}", file, Mix_GetError()));
    return {chunk, Mix_FreeChunk};
}

std::optional<Speaker::Channel> Speaker::Start(const Samples& samples, float volume, bool loop)
{
    const Channel channel = Mix_GroupAvailable(-1);
    if (channel < 0)
        return std::nullopt;
    // Set before playing, so that the sound does not begin at the volume its channel had before.
    Mix_Volume(channel, MixerVolume(volume));
    if (Mix_PlayChannel(channel, samples.get(), loop ? -1 : 0) < 0)
        return std::nullopt;
    return channel;
}

void Speaker::Adjust(Channel channel, float volume, bool paused)
{
    Mix_Volume(channel, MixerVolume(volume));
    if (paused != static_cast<bool>(Mix_Paused(channel)))
        paused ? Mix_Pause(channel) : Mix_Resume(channel);
}

void Speaker::Stop(Channel channel)
{
    Mix_HaltChannel(channel);
}

} // namespace Engine
