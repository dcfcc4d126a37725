/*
 * Carries framed messages over one client's socket. Receive reads and starts itself again, and
 * Deliver cuts the bytes into frames for the listener. Send queues frames, which SendNext writes
 * one at a time. Close only closes the socket: the read then fails, and its handler is the one
 * place that reports OnClosed.
 */
#include "Server/Link.h"

#include <asio/write.hpp>

namespace Server {

namespace TCPUtils = TovaldSDK::TCP::TCPUtils;

Bytes Frame(std::int32_t id, const Protocol::Message& message)
{
    return TovaldSDK::TCP::MakeFrame(TCPUtils::AddIndexToData(id, Protocol::Encode(message)));
}

Link::Link(asio::ip::tcp::socket socket, Listener& listener) : m_Socket(std::move(socket)), m_Listener(listener)
{
    std::error_code ignored;
    m_Socket.set_option(asio::ip::tcp::no_delay(true), ignored);
}

void Link::Receive()
{
    m_Socket.async_read_some(asio::buffer(m_Buffer), [self = shared_from_this()](std::error_code error, auto count) {
        if (error)
            return self->m_Listener.OnClosed(*self);
        self->Deliver({self->m_Buffer.data(), count});
        // Needed even if Deliver has closed the socket, since it is this read's failure that leads
        // to OnClosed.
        self->Receive();
    });
}

void Link::Deliver(ByteView bytes)
{
    m_Frames.Append(bytes);
    while (const auto payload = m_Frames.Next()) {
        // The listener may close the link while it handles a message, and the frames left are then
        // dropped. A payload too short to hold an id also ends the connection.
        if (!m_Socket.is_open() || payload->size() < TCPUtils::kIdSize)
            return Close();
        m_Listener.OnMessage(*this, TCPUtils::BytesToIntJava(*payload, 0),
                             ByteView(*payload).subspan(TCPUtils::kIdSize));
    }
    if (m_Frames.IsBroken())
        Close();
}

void Link::Send(Bytes frame)
{
    m_Outbox.push(std::move(frame));
    // With more than one frame queued a write is already running, and its handler will go on to
    // this one. Two writes at once could mix their bytes.
    if (m_Outbox.size() == 1)
        SendNext();
}

void Link::SendNext()
{
    // A broken connection is left to the read, which fails too.
    asio::async_write(m_Socket, asio::buffer(m_Outbox.front()), [self = shared_from_this()](std::error_code, auto) {
        // The frame may go only now, because the write was using its memory.
        self->m_Outbox.pop();
        if (!self->m_Outbox.empty())
            self->SendNext();
    });
}

void Link::Close()
{
    std::error_code ignored;
    m_Socket.close(ignored);
}

} // namespace Server
