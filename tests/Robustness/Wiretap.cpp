/*
 * Relays framed messages between a client and the server, and notes what passes in both
 * directions. Nothing moves except inside `Pump`, which accepts a client, connects it to the
 * server, forwards what each side has said and finally cuts a line that has ended. `Take` is the
 * gate for both directions, so a stall holds them both.
 */
#include "Robustness/Wiretap.h"

#include <unistd.h>

using namespace TovaldSDK::TCP;

namespace Testing {

Wiretap::End::End(asio::ip::tcp::socket connected) : socket(std::move(connected))
{
    socket.set_option(asio::ip::tcp::no_delay(true), end);
}

void Wiretap::End::Read()
{
    // A closed connection also counts as readable; the read then sets `end`, which stops the loop.
    for (uint8_t buffer[4096]; !end && IsReadable(socket);)
        frames.Append({buffer, socket.read_some(asio::buffer(buffer), end)});
    while (std::optional<Bytes> payload = frames.Next())
        said.push_back(std::move(*payload));
}

void Wiretap::End::Write(const Bytes& bytes)
{
    std::error_code hungUp; // which the next read finds out
    asio::write(socket, asio::buffer(bytes), hungUp);
}

asio::ip::address_v4 Wiretap::Address()
{
    constexpr uint32_t kFirst = 0x7f40'0000; // 127.64.0.0; a process id has 22 bits
    return asio::ip::address_v4(kFirst + getpid());
}

int Wiretap::Listen()
{
    Cut();
    m_Acceptor.emplace(BlockingIo(), asio::ip::tcp::endpoint(Address(), 0));
    return m_Acceptor->local_endpoint().port();
}

void Wiretap::Pump()
{
    if (m_Acceptor && IsReadable(*m_Acceptor))
        m_Line = Line{End(m_Acceptor->accept()), End(ConnectTo(m_ServerPort))};
    if (!m_Line)
        return;

    m_Line->client.Read();
    while (const std::optional<Bytes> payload = Take(m_Line->client)) {
        heard.push_back(TCPUtils::BytesToIntJava(*payload, 0));
        m_Line->server.Write(MakeFrame(*payload));
    }

    m_Line->server.Read();
    while (const std::optional<Bytes> payload = Take(m_Line->server)) {
        const int32_t id = TCPUtils::BytesToIntJava(*payload, 0);
        Bytes& body = m_Told[id] = Bytes(payload->begin() + TCPUtils::kIdSize, payload->end());
        if (tamper)
            tamper(id, body);
        TellClient(id, body);
    }

    // Checked last, so that what an end said before it hung up is still forwarded, unless a stall
    // holds it.
    if (m_Line->client.end || m_Line->server.end)
        Cut();
}

std::optional<Wiretap::Bytes> Wiretap::Take(End& from)
{
    if (from.said.empty() || m_Line->isStalled)
        return std::nullopt;
    // The message that sets off the stall stays at the front of its queue, and is the first to
    // pass after `Resume`. The condition is cleared first, or it would stop that message again.
    if (m_StallsAt && m_StallsAt(TCPUtils::BytesToIntJava(from.said.front(), 0))) {
        m_StallsAt = nullptr;
        m_Line->isStalled = true;
        return std::nullopt;
    }
    Bytes payload = std::move(from.said.front());
    from.said.pop_front();
    return payload;
}

void Wiretap::StallAfter(int messages)
{
    // With 2, the count falls to 1 and 0 for two messages, and the third makes it -1 and stalls.
    m_StallsAt = [messages](int32_t) mutable { return --messages < 0; };
}

void Wiretap::StallBefore(int32_t id)
{
    m_StallsAt = [id](int32_t next) { return next == id; };
}

void Wiretap::Resume()
{
    if (m_Line)
        m_Line->isStalled = false;
}

void Wiretap::TellClient(const Bytes& bytes)
{
    m_Line.value().client.Write(bytes);
}

void Wiretap::TellClient(int32_t id, const Bytes& body)
{
    TellClient(MakeFrame(TCPUtils::AddIndexToData(id, body)));
}

} // namespace Testing
