#pragma once

#include "Engine/Audio/Speaker.h"

#include <string>

namespace Engine {

/// A baked sound. Its samples are loaded with it if there is a speaker to play them on.
class AudioClip {
public:
    /// One whose file cannot be read, or holds no whole sound, is empty: the error is logged, and it plays silently
    /// for no time.
    AudioClip(std::string path, const std::string& file);

    /// Its resource path.
    const std::string& Path() const { return m_Path; }
    /// In seconds.
    float Length() const { return m_Length; }

private:
    friend class Mixer;

    std::string m_Path;
    float m_Length = 0;
    Speaker::Samples m_Samples;
};

} // namespace Engine
