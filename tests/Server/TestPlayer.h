#pragma once

#include "Support/WirePeer.h"

namespace Server {

/// A client of the server under test.
class TestPlayer : public Testing::WirePeer {
public:
    explicit TestPlayer(int port) : WirePeer(Testing::ConnectTo(port)) {}

    template <class Reply>
    Reply Expect(std::int32_t id, int code = 0)
    {
        const auto reply = Receive<Reply>(id);
        if (reply.code() != code)
            throw std::runtime_error(fmt::format("expected code {} in {}: {}", code, id, reply.ShortDebugString()));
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
};

} // namespace Server
