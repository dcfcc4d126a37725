/*
 * Runs the game server on loopback. The accept loop, the links and the lobby share one io_context,
 * which a single thread runs, so they need no locks between them.
 */
#include "Server/GameServer.h"

#include "Server/ImageHost.h"
#include "Server/Lobby.h"

#include <asio/io_context.hpp>

#include <thread>

namespace Server {

using asio::ip::tcp;

struct GameServer::State {
    void Accept()
    {
        listener.async_accept([this](std::error_code error, tcp::socket socket) {
            // A failed accept costs only that connection, as the next accept is started either
            // way.
            if (!error)
                std::make_shared<Link>(std::move(socket), lobby)->Receive();
            Accept();
        });
    }

    // The members are initialised in this order, and later ones read earlier ones.
    const Options options;
    asio::io_context io;
    tcp::acceptor listener{io, {asio::ip::address_v4::loopback(), options.port}};
    const int port = listener.local_endpoint().port();
    // A fixed port such as 7000 puts the images on 7001.
    ImageHost images{options.port == 0 ? 0 : port + 1};
    Lobby lobby{io, options, images.Url()};
    std::thread thread; // all but the images happens on this one
};

GameServer::GameServer(const Options& options) : m_State(new State{options})
{
    // Must come before the thread starts, because run returns at once when there is no work.
    m_State->Accept();
    m_State->thread = std::thread([this] { m_State->io.run(); });
}

GameServer::~GameServer()
{
    m_State->io.stop();
    // After this no handler can run while the lobby is being destroyed.
    m_State->thread.join();
}

int GameServer::Port() const
{
    return m_State->port;
}

int GameServer::ImagePort() const
{
    return m_State->images.Port();
}

std::string GameServer::IconUrl(const std::string& gameId) const
{
    return m_State->images.Url() + "/icons/" + gameId + ".png";
}

} // namespace Server
