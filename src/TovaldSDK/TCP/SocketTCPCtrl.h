#pragma once

#include "TovaldSDK/TCP/Multicast.h"
#include "TovaldSDK/TCP/TCPUtils.h"

#include <memory>
#include <string>

namespace TovaldSDK::TCP {

/// The connection to the game server: an asynchronous IPv4 client that sends and receives whole payloads.
///
/// The callbacks run on its worker thread. Once a close, a connect or the destructor has returned, no callback of the
/// connection before it is running or will run, so whatever the owner then clears stays clear. To keep that promise
/// the operations wait for a running callback: do not call them while holding a lock that a callback takes.
class SocketTCPCtrl {
public:
    SocketTCPCtrl();
    ~SocketTCPCtrl();

    /// Drops the present connection and begins a new one. Unless `address` is a numeric IPv4 address and `port` a
    /// port, it returns false and nothing else happens.
    bool Connect(const std::string& address, int port);
    /// The same, to the last address that `Connect` accepted; false when there is none.
    bool ConnectAgain();

    /// Payloads leave whole and in order; none is carried over to a later connection. When not connected, it drops
    /// the payload and invokes `CallError` at once, on the caller's thread.
    void AddSendQueue(ByteView payload);

    /// Closes after what is queued has been sent. Gives up a pending connect.
    void CloseAsync();
    /// Closes at once. Gives up a pending connect.
    void Close();

    /// True from a completed connect until the owner closes or connects anew. An error does not clear it.
    bool IsConnect() const;
    /// Connected, and no error has been seen.
    bool IsLink() const;

    Multicast<> CallConnected;
    Multicast<const Bytes&> CallReceive; // one frame's payload
    Multicast<> CallError;               // for each failed connect, receive or send

private:
    class Connection;
    struct State;

    void BeginConnect();

    std::unique_ptr<State> m_State;
};

} // namespace TovaldSDK::TCP
