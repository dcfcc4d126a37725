#pragma once

#include "Protocol/Codec.h"
#include "TovaldSDK/TCP/FrameCodec.h"

#include <asio/ip/tcp.hpp>

#include <array>
#include <queue>

namespace Server {

using TovaldSDK::TCP::Bytes;
using TovaldSDK::TCP::ByteView;

Bytes Frame(std::int32_t id, const Protocol::Message& message);

/// One client's connection. Its pending operations keep it alive.
class Link : public std::enable_shared_from_this<Link> {
public:
    /// Never called from inside `Send` or `Close`.
    struct Listener {
        virtual ~Listener() = default;
        virtual void OnMessage(Link& link, std::int32_t id, ByteView body) = 0;
        virtual void OnClosed(Link& link) = 0;
    };

    Link(asio::ip::tcp::socket socket, Listener& listener);

    /// Reads until the connection ends. Call it once.
    void Receive();
    void Send(Bytes frame);
    void Close();

private:
    void Deliver(ByteView bytes);
    void SendNext();

    asio::ip::tcp::socket m_Socket;
    Listener& m_Listener;
    std::array<std::uint8_t, 4096> m_Buffer{};
    TovaldSDK::TCP::FrameReader m_Frames;
    std::queue<Bytes> m_Outbox; // its front is being written
};

} // namespace Server
