#pragma once

#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace Server {

/// Serves the baked pictures over HTTP: the game icons under /icons, and Assets/StandIn at the root.
class ImageHost {
public:
    /// Port 0 takes a free one.
    explicit ImageHost(int port);
    ~ImageHost();

    int Port() const { return m_Port; }
    /// Without a closing slash.
    std::string Url() const;

private:
    std::unique_ptr<httplib::Server> m_Http;
    int m_Port;
    std::thread m_Thread;
};

} // namespace Server
