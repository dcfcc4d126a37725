#pragma once

#include "Support/WirePeer.h"

#include <deque>
#include <functional>
#include <map>

namespace Testing {

/// Stands between a client and its server, and passes their messages on whenever it is pumped.
class Wiretap {
public:
    using Bytes = TovaldSDK::TCP::Bytes;

    explicit Wiretap(int serverPort) : m_ServerPort(serverPort) {}

    /// A loopback address of this process's own, so that a client which calls a closed port reaches no other test.
    static asio::ip::address_v4 Address();
    /// Begins afresh on a new port, which it answers.
    int Listen();
    void StopListening() { m_Acceptor.reset(); }
    void Pump();

    /// Lets that many more messages pass, in either direction, and stalls when the next one has arrived.
    void StallAfter(int messages);
    void StallBefore(int32_t id);
    /// A stall lasts until `Resume` or the end of its connection.
    bool IsStalled() const { return m_Line && m_Line->isStalled; }
    void Resume();
    /// Ends the connection at both ends. The messages that a stall has held are lost.
    void Cut() { m_Line.reset(); }

    void TellClient(const Bytes& bytes);
    void TellClient(int32_t id, const Bytes& body);
    /// The server's last message of that ID, if any.
    template <class Message>
    std::optional<Message> Last(int32_t id) const
    {
        Message message;
        const auto found = m_Told.find(id);
        return found != m_Told.end() && Protocol::Parse(found->second, message) ? std::optional(message) : std::nullopt;
    }

    /// May change the body of each message of the server.
    std::function<void(int32_t id, Bytes& body)> tamper;
    /// The IDs of the client's messages that have been passed on, in their order.
    std::vector<int32_t> heard;

private:
    struct End {
        explicit End(asio::ip::tcp::socket connected);
        void Read();
        void Write(const Bytes& bytes);

        asio::ip::tcp::socket socket;
        TovaldSDK::TCP::FrameReader frames;
        std::deque<Bytes> said;
        std::error_code end;
    };
    struct Line {
        End client, server;
        bool isStalled = false;
    };

    std::optional<Bytes> Take(End& from);

    int m_ServerPort;
    std::optional<asio::ip::tcp::acceptor> m_Acceptor;
    std::optional<Line> m_Line;
    std::function<bool(int32_t id)> m_StallsAt;
    std::map<int32_t, Bytes> m_Told;
};

} // namespace Testing
