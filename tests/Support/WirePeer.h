#pragma once

#include "Protocol/Codec.h"
#include "Protocol/MessageId.h"
#include "Protocol/protocol.pb.h"
#include "TovaldSDK/TCP/FrameCodec.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>
#include <fmt/core.h>
#include <google/protobuf/text_format.h>
#include <poll.h>

namespace Testing {

/// For blocking sockets, which need nobody to run it.
inline asio::io_context& BlockingIo()
{
    static asio::io_context io;
    return io;
}

/// Whether a socket has something to read, or an acceptor a caller, within that time.
bool IsReadable(auto& socket, int milliseconds = 0)
{
    pollfd readable{socket.native_handle(), POLLIN};
    return poll(&readable, 1, milliseconds) > 0;
}

/// Either end of the game protocol on a blocking socket, whose messages are written in protobuf's text format.
/// It throws, and so fails the test, when anything but the expected message comes next.
class WirePeer {
public:
    using Bytes = TovaldSDK::TCP::Bytes;

    explicit WirePeer(asio::ip::tcp::socket socket) : m_Socket(std::move(socket))
    {
        m_Socket.set_option(asio::ip::tcp::no_delay(true));
    }

    void Write(const Bytes& bytes) { asio::write(m_Socket, asio::buffer(bytes)); }
    void HangUp() { m_Socket.shutdown(asio::socket_base::shutdown_send); }
    bool HasSomethingToRead() { return IsReadable(m_Socket); }
    /// Whether the other end has closed the connection, whatever it sent before that.
    bool HasHungUp()
    {
        pollfd hangUp{m_Socket.native_handle(), POLLRDHUP};
        return poll(&hangUp, 1, 0) > 0 && (hangUp.revents & (POLLRDHUP | POLLHUP)) != 0;
    }
    /// Waits for the end, or for a message other than those of ID `passedOver`.
    bool IsClosed(std::optional<std::int32_t> passedOver = std::nullopt)
    {
        while (const std::optional<Bytes> payload = NextPayload()) {
            if (!passedOver || TovaldSDK::TCP::TCPUtils::BytesToIntJava(*payload, 0) != *passedOver)
                return false;
        }
        return true;
    }

    template <class Message>
    void Send(std::int32_t id, const std::string& text = "")
    {
        Message message;
        google::protobuf::TextFormat::Parser parser;
        parser.AllowPartialMessage(true);
        if (!parser.ParseFromString(text, &message))
            throw std::invalid_argument(text);
        Write(TovaldSDK::TCP::MakeFrame(TovaldSDK::TCP::TCPUtils::AddIndexToData(id, Protocol::Encode(message))));
    }

    /// Passes over the messages of ID `passedOver` that come first, unless that is the one asked for: as many as
    /// `passes` allows, which counts them off.
    template <class Message>
    Message Receive(std::int32_t id, std::optional<std::int32_t> passedOver = std::nullopt, int* passes = nullptr)
    {
        Bytes payload = NextPayload().value();
        std::int32_t received = TovaldSDK::TCP::TCPUtils::BytesToIntJava(payload, 0);
        for (; passedOver && received == *passedOver && received != id && (!passes || (*passes)-- > 0);
             received = TovaldSDK::TCP::TCPUtils::BytesToIntJava(payload, 0))
            payload = NextPayload().value();
        Message message;
        if (received != id || !Protocol::Parse(std::span(payload).subspan(sizeof id), message))
            throw std::runtime_error(fmt::format("expected message {}, got {}", id, received));
        return message;
    }

    /// Reads up to and including the next message `lastId`, and answers the messages `id` among them.
    template <class Message>
    std::vector<Message> Sift(std::int32_t id, std::int32_t lastId)
    {
        std::vector<Message> found;
        for (std::int32_t received = 0; received != lastId;) {
            const Bytes payload = NextPayload().value();
            received = TovaldSDK::TCP::TCPUtils::BytesToIntJava(payload, 0);
            if (received == id && !Protocol::Parse(std::span(payload).subspan(sizeof id), found.emplace_back()))
                throw std::runtime_error(fmt::format("message {} is malformed", id));
        }
        return found;
    }

private:
    std::optional<Bytes> NextPayload()
    {
        for (;;) {
            if (auto payload = m_Frames.Next())
                return payload;
            if (!IsReadable(m_Socket, 60'000))
                throw std::runtime_error("the other end is silent");
            std::uint8_t buffer[1024];
            std::error_code end;
            m_Frames.Append({buffer, m_Socket.read_some(asio::buffer(buffer), end)});
            if (end)
                return std::nullopt;
        }
    }

    asio::ip::tcp::socket m_Socket;
    TovaldSDK::TCP::FrameReader m_Frames;
};

inline asio::ip::tcp::endpoint Loopback(int port = 0)
{
    return {asio::ip::address_v4::loopback(), static_cast<std::uint16_t>(port)};
}

inline asio::ip::tcp::socket ConnectTo(int port)
{
    asio::ip::tcp::socket socket(BlockingIo());
    socket.connect(Loopback(port));
    return socket;
}

} // namespace Testing
