#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Core/Signal.h"
#include "Engine/Runtime.h"

#include <nlohmann/json_fwd.hpp>

namespace Drive {

/// Carries out the commands of docs/drive.md. One that cannot be carried out is an error in the log.
class Driver {
public:
    explicit Driver(Engine::Runtime& runtime);

    std::string Answer(const std::string& commandLine);

private:
    nlohmann::json Run(const nlohmann::json& command);
    void Step(int frames, bool paced);
    nlohmann::json Stats() const;

    Engine::Runtime& m_Runtime;
    Engine::Log::Recorder m_Errors{Engine::Log::Level::Error};
    std::vector<std::string> m_HostTexts;
    Engine::Subscription m_HostLink;
};

} // namespace Drive
