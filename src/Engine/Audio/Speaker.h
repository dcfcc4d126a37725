#pragma once

#include "Engine/Core/Service.h"

#include <memory>
#include <optional>
#include <span>

struct Mix_Chunk;

namespace Engine {

/// Turns the sound down for as long as it would otherwise overload.
class Limiter {
public:
    void Apply(std::span<float> samples);

private:
    float m_Gain = 1;
};

/// The audio device, as a set of channels that each play one sound.
class Speaker : public Service<Speaker> {
public:
    static constexpr int kSampleRate = 44100;
    using Samples = std::shared_ptr<Mix_Chunk>;
    using Channel = int;

    /// Null if there is no device.
    static std::unique_ptr<Speaker> Open();
    ~Speaker();

    /// Throws if the file holds no sound.
    Samples Load(const std::string& file) const;

    /// None if all channels are busy. A channel is free again as soon as its sound has ended.
    std::optional<Channel> Start(const Samples& samples, float volume, bool loop);
    void Adjust(Channel channel, float volume, bool paused);
    void Stop(Channel channel);

private:
    Speaker();

    Limiter m_Limiter; // belongs to the device's thread
};

} // namespace Engine
