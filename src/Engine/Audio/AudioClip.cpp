#include "Engine/Audio/AudioClip.h"

#include "Engine/Audio/Mixer.h"
#include "Engine/Core/Log.h"

#include <cstring>
#include <filesystem>
#include <fstream>

namespace Engine {
namespace {

/// The baker writes plain WAV files of 16-bit mono samples at the speaker's rate: a header of 44 bytes, and the
/// samples. Answers their length in seconds, and throws if the file is not such a one, or holds fewer samples than
/// its header says.
float LengthOf(const std::string& file)
{
    constexpr size_t kHeaderBytes = 44;
    constexpr double kBytesPerSecond = Speaker::kSampleRate * sizeof(int16_t);
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw std::runtime_error(fmt::format("{}: cannot be opened", file));
    char header[kHeaderBytes];
    if (!stream.read(header, kHeaderBytes))
        throw std::runtime_error(fmt::format("{}: ends within its header", file));

    const auto number = [&](size_t at, size_t bytes) {
        uint32_t value = 0;
        for (size_t i = bytes; i-- > 0;)
            value = value << 8 | static_cast<uint8_t>(header[at + i]);
        return value;
    };
    const auto says = [&](size_t at, const char* text) { return std::memcmp(header + at, text, 4) == 0; };
    constexpr uint32_t kPcm = 1;
    if (!says(0, "RIFF") || !says(8, "WAVE") || !says(12, "fmt ") || number(16, 4) != 16 || number(20, 2) != kPcm ||
        number(22, 2) != 1 || number(24, 4) != Speaker::kSampleRate || number(34, 2) != 16 || !says(36, "data"))
        throw std::runtime_error(
            fmt::format("{}: is not a WAV file of 16-bit mono samples at {} Hz", file, Speaker::kSampleRate));
    const uint32_t sampleBytes = number(40, 4);
    if (std::filesystem::file_size(file) - kHeaderBytes < sampleBytes)
        throw std::runtime_error(fmt::format("{}: ends within its samples", file));
    return static_cast<float>(sampleBytes / kBytesPerSecond);
}

} // namespace

AudioClip::AudioClip(std::string path, const std::string& file) : m_Path(std::move(path))
{
    Mixer::Get().OpenSpeaker();
    try {
        const float length = LengthOf(file);
        if (const Speaker* speaker = Speaker::Find())
            m_Samples = speaker->Load(file);
        m_Length = length;
    } catch (const std::exception& exception) {
        Log::Error("cannot read the sound {}: {}", m_Path, exception.what());
    }
}

} // namespace Engine
