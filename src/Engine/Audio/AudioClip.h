#pragma once

#include <string>

namespace Engine {

class AudioClip {
public:
    AudioClip(std::string path, std::string file) : m_Path(std::move(path)), m_File(std::move(file)) {}

    /// Its resource path.
    const std::string& Path() const { return m_Path; }

private:
    std::string m_Path, m_File;
};

} // namespace Engine
