#include "Engine/Audio/AudioClip.h"

#include "Engine/Audio/Mixer.h"

#include <algorithm>
#include <filesystem>

namespace Engine {
namespace {

/// The baker writes plain WAV files of 16-bit mono samples, so the size tells the length.
float LengthOf(const std::string& file)
{
    constexpr double kHeaderBytes = 44;
    constexpr double kBytesPerSecond = Speaker::kSampleRate * sizeof(int16_t);
    const auto bytes = static_cast<double>(std::filesystem::file_size(file));
    return static_cast<float>(std::max(0.0, bytes - kHeaderBytes) / kBytesPerSecond);
}

} // namespace

AudioClip::AudioClip(std::string path, const std::string& file) : m_Path(std::move(path)), m_Length(LengthOf(file))
{
    Mixer::Get().OpenSpeaker();
    if (const Speaker* speaker = Speaker::Find())
        m_Samples = speaker->Load(file);
}

} // namespace Engine
