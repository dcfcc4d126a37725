#pragma once

#include "Flows/Harness/DrivenClient.h"
#include "Support/WirePeer.h"

#include <random>

namespace Testing {

/// Stands between a client and its server, and passes their bytes on only while the client waits: in pieces of random
/// size, which split frames and join them anywhere.
class BadLine {
public:
    /// A piece size that all but never splits anything.
    static constexpr size_t kWhole = 1 << 20;

    explicit BadLine(DrivenClient& client, size_t largestPiece = 40)
        : m_ServerPort(client.port), m_LargestPiece(largestPiece)
    {
        client.port = m_Acceptor.local_endpoint().port();
        client.whileWaiting = [this] { Pump(); };
    }

    /// Ends the connection at both ends. A new one can be made.
    void Cut() { m_Ends.reset(); }
    int Connections() const { return m_Connections; }

private:
    using Socket = asio::ip::tcp::socket;
    struct Ends {
        Socket client, server;
    };

    void Pump()
    {
        if (IsReadable(m_Acceptor)) {
            m_Ends = {m_Acceptor.accept(), ConnectTo(m_ServerPort)};
            m_Ends->client.set_option(asio::ip::tcp::no_delay(true));
            m_Ends->server.set_option(asio::ip::tcp::no_delay(true));
            ++m_Connections;
        }
        if (m_Ends && !(Pass(m_Ends->client, m_Ends->server) && Pass(m_Ends->server, m_Ends->client)))
            Cut();
    }

    /// False at the end of the stream.
    bool Pass(Socket& from, Socket& to)
    {
        std::error_code error;
        if (IsReadable(from)) {
            std::vector<char> piece(1 + m_Random() % m_LargestPiece);
            piece.resize(from.read_some(asio::buffer(piece), error));
            if (!error)
                asio::write(to, asio::buffer(piece), error);
        }
        return !error;
    }

    int m_ServerPort;
    size_t m_LargestPiece;
    asio::ip::tcp::acceptor m_Acceptor{BlockingIo(), Loopback()};
    std::optional<Ends> m_Ends;
    int m_Connections = 0;
    std::mt19937 m_Random;
};

} // namespace Testing
