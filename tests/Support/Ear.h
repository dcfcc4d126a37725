#pragma once

#include "Engine/Audio/AudioSource.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Testing {

/// Notes the clips that start while it exists, in their order.
class Ear {
public:
    Ear() = default;
    Ear(const Ear&) = delete;
    Ear& operator=(const Ear&) = delete;

    const std::vector<std::string>& Paths() const { return m_Paths; }
    /// How often the clip at that path has started.
    int Count(std::string_view path) const { return std::count(m_Paths.begin(), m_Paths.end(), path); }
    void Forget() { m_Paths.clear(); }

    /// The last parts of the paths, which it then forgets.
    std::vector<std::string> TakeNames()
    {
        std::vector<std::string> names = std::exchange(m_Paths, {});
        for (std::string& name : names)
            name.erase(0, name.rfind('/') + 1);
        return names;
    }

private:
    std::vector<std::string> m_Paths;
    Engine::Subscription m_Listening =
        Engine::Audio::Played().Connect([this](const Engine::AudioClip& clip) { m_Paths.push_back(clip.Path()); });
};

} // namespace Testing
