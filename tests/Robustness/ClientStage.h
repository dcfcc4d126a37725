#pragma once

#include "BrenkoGameSDK/ExchangePlatform.h"
#include "Engine/Core/Names.h"
#include "Support/GameTable.h"
#include "Support/Stage.h"

namespace Testing {

/// The ways to a game, by the index of the host's request.
enum class Road { Match = 2, Room = 3, Practice = 4 };
inline void PrintTo(Road road, std::ostream* out)
{
    *out << Engine::NameOf(road);
}

/// The whole client with all its games, in this process. The test is its host.
class ClientStage : public Stage {
public:
    explicit ClientStage(const Engine::RuntimeOptions& options = {});

    static std::string HostText(int index, const std::string& record);
    /// Sends the login record for that server, and asks for the game. It takes effect at once.
    void Request(const std::string& game, Road road, const std::string& ip = "127.0.0.1", int port = 1);

    // What the host has heard since the last request.
    bool HasStarted() const { return m_HasStarted; }
    int Returns() const { return m_Returns; }

    BrenkoGameSDK::ExchangePlatform& Platform() const { return m_Platform; }
    /// The name of the panel in front; empty if there is none.
    std::string FrontPanel() const;
    /// What is alive, less what depends on drawing.
    Engine::RuntimeStats Census() const;

    std::string gameName = "A game", gameIcon;

private:
    void OnHostCall(const std::string& text);

    Engine::Ref<BrenkoGameSDK::ExchangePlatform> m_Platform;
    Engine::Subscription m_HostLink;
    bool m_HasStarted = false;
    int m_Returns = 0;
};

} // namespace Testing

namespace Engine {
void PrintTo(const RuntimeStats& stats, std::ostream* out);
}
