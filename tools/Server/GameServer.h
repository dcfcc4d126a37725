#pragma once

#include "Server/Options.h"

#include <memory>
#include <string>

namespace Server {

/// The stand-in game server, on loopback. It runs on threads of its own for as long as it lives.
class GameServer {
public:
    /// Accepts connections by the time it returns. Throws when a port is taken or the baked assets are missing.
    explicit GameServer(const Options& options);
    ~GameServer();

    int Port() const;
    int ImagePort() const;
    std::string IconUrl(const std::string& gameId) const;

private:
    struct State;

    std::unique_ptr<State> m_State;
};

} // namespace Server
