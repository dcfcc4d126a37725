/*
 * Runs a TCP client on one worker thread that drives an asio loop, while the public operations
 * change shared state under a mutex and post the socket work to that loop. A connect makes a new
 * Connection and puts it in `current`; taking it out again is what ends its right to call back.
 * Received bytes pass through a FrameReader to `CallReceive`, and payloads to send are framed on
 * the caller's thread and queued on the worker. A connection ends either by an abort or by a
 * finish that first empties its queue.
 */
#include "TovaldSDK/TCP/SocketTCPCtrl.h"

#include "Engine/Core/Log.h"
#include "TovaldSDK/TCP/FrameCodec.h"

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>

#include <array>
#include <atomic>
#include <limits>
#include <queue>
#include <thread>

namespace TovaldSDK::TCP {
namespace {

namespace Log = Engine::Log;
using asio::ip::tcp;

// The most that one read takes. A longer frame is put together over several reads by the
// FrameReader.
constexpr std::size_t BUFF_SIZE = 128;
/// How long a graceful close waits for a server that neither reads nor hangs up.
constexpr std::chrono::seconds kCloseLimit{5};

} // namespace

struct SocketTCPCtrl::State {
    /// Takes the connection away, and with it its right to call back. What is left to do happens on the worker.
    void Drop(void (Connection::*end)())
    {
        isConnect = false;
        isLink = false;
        // The exchange clears `current` at once, and the posted call holds the connection until
        // the worker has run `end`. Callers hold the mutex.
        if (current)
            asio::post(io, std::bind(end, std::exchange(current, nullptr)));
    }

    asio::io_context io;
    // Without the guard, `run` would return as soon as nothing is pending, for instance before the
    // first connect, and later posts would never run.
    asio::executor_work_guard<asio::io_context::executor_type> work = asio::make_work_guard(io);

    // Recursive, so that a callback, which runs with the lock held, may itself close, connect or
    // send.
    std::recursive_mutex mutex; // held by every operation and during every callback
    std::shared_ptr<Connection> current;
    std::optional<tcp::endpoint> m_CurrentAdressData;
    std::atomic<bool> isConnect = false;
    std::atomic<bool> isLink = false;

    // Declared last because members are constructed in order and the thread uses `io` at once.
    std::thread worker{[this] { io.run(); }};
};

/// One socket from its connect to its close. Only the worker uses it, and its pending operations keep it alive.
class SocketTCPCtrl::Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(SocketTCPCtrl& owner, State& state) : m_Owner(owner), m_State(state) {}

    void Open(const tcp::endpoint& endpoint) { m_Socket.async_connect(endpoint, Then(&Connection::OnConnected)); }

    void Send(Bytes frame)
    {
        m_SendDataQueue.push(std::move(frame));
        // Only one write may be under way on a socket. A size of 1 means that none was; otherwise
        // `OnSent` goes on to this frame.
        if (m_SendDataQueue.size() == 1)
            SendNext();
    }

    void Finish()
    {
        m_IsFinishing = true;
        m_CloseTimer.expires_after(kCloseLimit);
        m_CloseTimer.async_wait(Then(&Connection::OnCloseLimit));
        ContinueFinishing();
    }

    void Abort()
    {
        std::error_code ignored;
        m_Socket.shutdown(tcp::socket::shutdown_both, ignored);
        m_Socket.close(ignored);
        m_CloseTimer.cancel();
        // After a finish, cancelling the timer leads through `OnCloseLimit` to a second `Abort`.
        // The exchange keeps the message from being logged twice.
        if (std::exchange(m_IsFinishing, false))
            Log::Info("tcp:关闭成功");
    }

private:
    template <class... Results>
    std::function<void(Results...)> Then(void (Connection::*step)(Results...))
    {
        // The bound shared pointer is what keeps the connection alive while the operation is
        // pending.
        return std::bind_front(step, shared_from_this());
    }

    /// Runs `report` unless the owner has let go of this connection.
    void IfCurrent(auto report)
    {
        // The owner replaces `current` under this same mutex, so a close waits for a running
        // report, and after it the test below fails.
        const std::lock_guard lock(m_State.mutex);
        if (m_State.current.get() == this)
            report();
    }

    void Fail(Log::Level level, const std::string& text)
    {
        IfCurrent([&] {
            m_State.isLink = false;
            Log::Write(level, text);
            m_Owner.CallError();
        });
    }

    void OnConnected(std::error_code error)
    {
        if (error)
            return Fail(Log::Level::Error, "tcp:连接失败：\n" + error.message());
        IfCurrent([&] {
            Log::Info("tcp:连接成功");
            // Small frames leave without being held back to be joined with later ones. Passing
            // `error` selects the overload that does not throw; the result is ignored.
            m_Socket.set_option(tcp::no_delay(true), error);
            m_State.isLink = true;
            // Set before the callback, so that a handler of `CallConnected` can already send.
            m_State.isConnect = true;
            Receive();
            m_Owner.CallConnected();
        });
    }

    void Receive()
    {
        m_IsReceiving = true;
        m_Socket.async_read_some(asio::buffer(m_ReadBytes), Then(&Connection::OnReceived));
    }

    void OnReceived(std::error_code error, std::size_t count)
    {
        m_IsReceiving = false;
        m_Frames.Append({m_ReadBytes.data(), count});
        // One read may complete several frames or none. Each payload is checked on its own, so
        // when a callback closes the connection, the frames behind it are taken out but not
        // reported.
        while (const auto payload = m_Frames.Next())
            IfCurrent([&] { m_Owner.CallReceive(*payload); });

        if (error == asio::error::eof)
            Fail(Log::Level::Warning, "tcp:服务器数据错误:");
        else if (error || m_Frames.IsBroken())
            Fail(Log::Level::Error, "tcp:接收失败：\n" + (error ? error.message() : "Bad frame length"));
        else
            Receive();
        // When no new read was begun, this is where a finishing connection with an empty queue
        // gets closed.
        ContinueFinishing();
    }

    // The buffer only refers to the frame's bytes, so the frame stays at the front of the queue
    // until `OnSent` pops it.
    void SendNext() { asio::async_write(m_Socket, asio::buffer(m_SendDataQueue.front()), Then(&Connection::OnSent)); }

    void OnSent(std::error_code error, std::size_t /*count*/)
    {
        m_SendDataQueue.pop();
        if (error) {
            // Nothing more can be sent, and an empty queue lets a finishing connection end.
            m_SendDataQueue = {};
            Fail(Log::Level::Error, "tcp:发送失败：\n" + error.message());
        }
        if (!m_SendDataQueue.empty())
            SendNext();
        ContinueFinishing();
    }

    // Closing with bytes unread would reset the connection and lose what is still on its way to the server,
    // so this end only stops sending, and reads on until the server hangs up.
    void ContinueFinishing()
    {
        if (!m_IsFinishing || !m_SendDataQueue.empty())
            return;
        std::error_code ignored;
        m_Socket.shutdown(tcp::socket::shutdown_send, ignored);
        // With a read still pending, `OnReceived` comes back here after the server has hung up.
        if (!m_IsReceiving)
            Abort();
    }

    void OnCloseLimit(std::error_code /*cancelled*/) { Abort(); }

    SocketTCPCtrl& m_Owner;
    State& m_State;
    // Built from `m_State`, which must therefore be declared before it, as for the timer.
    tcp::socket m_Socket{m_State.io};
    asio::steady_timer m_CloseTimer{m_State.io};
    std::array<std::uint8_t, BUFF_SIZE> m_ReadBytes{};
    FrameReader m_Frames;
    std::queue<Bytes> m_SendDataQueue; // its front is being written
    bool m_IsReceiving = false;
    bool m_IsFinishing = false;
};

SocketTCPCtrl::SocketTCPCtrl() : m_State(std::make_unique<State>()) {}

SocketTCPCtrl::~SocketTCPCtrl()
{
    // The handler in progress is completed and the rest are dropped, unsent payloads included.
    // This must not run inside a callback, since the worker cannot join itself.
    m_State->io.stop();
    m_State->worker.join();
}

bool SocketTCPCtrl::Connect(const std::string& address, int port)
{
    std::error_code error;
    const auto ip = asio::ip::make_address_v4(address, error);
    // Ports from 1 to 65535 pass, so the cast below loses nothing.
    if (error || port <= 0 || port > std::numeric_limits<std::uint16_t>::max())
        return false;

    Log::Info("tcp:开始链接 ip == {}   port == {}", address, port);
    const std::lock_guard lock(m_State->mutex);
    m_State->m_CurrentAdressData.emplace(ip, static_cast<std::uint16_t>(port));
    BeginConnect();
    return true;
}

bool SocketTCPCtrl::ConnectAgain()
{
    const std::lock_guard lock(m_State->mutex);
    if (!m_State->m_CurrentAdressData)
        return false;
    Log::Info("重新连接Socket");
    BeginConnect();
    return true;
}

void SocketTCPCtrl::BeginConnect()
{
    // The old connection's abort is posted before the new one's open, and the single worker runs
    // them in that order.
    m_State->Drop(&Connection::Abort);
    m_State->current = std::make_shared<Connection>(*this, *m_State);
    asio::post(m_State->io, std::bind(&Connection::Open, m_State->current, *m_State->m_CurrentAdressData));
}

void SocketTCPCtrl::AddSendQueue(ByteView payload)
{
    const std::lock_guard lock(m_State->mutex);
    if (!IsConnect())
        return CallError();
    // While `isConnect` is true, `current` is set, since both are cleared together. The payload is
    // copied into its frame here, because the view need not outlive the call.
    asio::post(m_State->io, [connection = m_State->current, frame = MakeFrame(payload)]() mutable {
        connection->Send(std::move(frame));
    });
}

void SocketTCPCtrl::CloseAsync()
{
    const std::lock_guard lock(m_State->mutex);
    // Before the connect has completed nothing can be queued, so there is nothing to wait for.
    if (!IsConnect())
        return Close();
    Log::Info("tcp:关闭链接");
    m_State->Drop(&Connection::Finish);
}

void SocketTCPCtrl::Close()
{
    const std::lock_guard lock(m_State->mutex);
    if (IsConnect())
        Log::Info("tcp:立即关闭链接");
    m_State->Drop(&Connection::Abort);
}

bool SocketTCPCtrl::IsConnect() const
{
    return m_State->isConnect;
}

bool SocketTCPCtrl::IsLink() const
{
    return m_State->isLink;
}

} // namespace TovaldSDK::TCP
