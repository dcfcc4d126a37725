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

namespace Server {

/// A client on a blocking socket, whose requests are written in protobuf's text format.
/// It throws, and so fails the test, when anything but the expected message comes next.
class TestPlayer {
public:
    using Bytes = TovaldSDK::TCP::Bytes;

    explicit TestPlayer(int port) : m_Socket(Io())
    {
        m_Socket.connect({asio::ip::address_v4::loopback(), static_cast<std::uint16_t>(port)});
        m_Socket.set_option(asio::ip::tcp::no_delay(true));
    }

    void Write(const Bytes& bytes) { asio::write(m_Socket, asio::buffer(bytes)); }
    void HangUp() { m_Socket.shutdown(asio::socket_base::shutdown_send); }
    /// Waits for the next message or the end.
    bool IsClosed() { return !NextPayload(); }

    template <class Request>
    void Send(std::int32_t id, const std::string& text = "")
    {
        Request request;
        google::protobuf::TextFormat::Parser parser;
        parser.AllowPartialMessage(true);
        if (!parser.ParseFromString(text, &request))
            throw std::invalid_argument(text);
        Write(TovaldSDK::TCP::MakeFrame(TovaldSDK::TCP::TCPUtils::AddIndexToData(id, Protocol::Encode(request))));
    }

    template <class Reply>
    Reply Expect(std::int32_t id, int code = 0)
    {
        const Bytes payload = NextPayload().value();
        const std::int32_t received = TovaldSDK::TCP::TCPUtils::BytesToIntJava(payload, 0);
        Reply reply;
        if (received != id || !Protocol::Parse(std::span(payload).subspan(sizeof id), reply) || reply.code() != code)
            throw std::runtime_error(fmt::format("expected {}, got {}: {}", id, received, reply.ShortDebugString()));
        return reply;
    }

    template <class Request, class Reply>
    Reply Ask(std::int32_t id, const std::string& text = "", int code = 0)
    {
        Send<Request>(id, text);
        return Expect<Reply>(-id, code);
    }

    /// The server has handled all that this player sent, and had nothing more to say.
    void ExpectSilence() { Ask<protocol::Ping, protocol::Pong>(Protocol::MessageId::Ping); }

    protocol::PlayerBaseDTO profile;

private:
    static asio::io_context& Io()
    {
        static asio::io_context io;
        return io;
    }

    std::optional<Bytes> NextPayload()
    {
        for (;;) {
            if (auto payload = m_Frames.Next())
                return payload;
            pollfd readable{m_Socket.native_handle(), POLLIN};
            if (poll(&readable, 1, 60'000) == 0)
                throw std::runtime_error("the server is silent");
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

} // namespace Server
