/*
 * Stands in for the client's TCP connection with one state in memory. The client's calls on
 * `SocketTCPCtrl` move `theLine` to a new phase; the functions of `NoNetwork` act as the server
 * and call the client back directly, before they return. Calls that do not fit the phase are
 * ignored.
 */
#include "Fuzz/NoNetwork.h"

#include "TovaldSDK/TCP/SocketTCPCtrl.h"

#include <netdb.h>

#include <cerrno>

using namespace TovaldSDK::TCP;

extern "C" int socket(int, int, int) noexcept
{
    errno = EACCES;
    return -1;
}

// The resolver's own sockets do not come through the function above.
extern "C" int getaddrinfo(const char*, const char*, const addrinfo*, addrinfo**)
{
    return EAI_FAIL;
}

namespace {

// `Failed` is an open connection that was cut and that the client has not closed yet; `IsConnect`
// still answers true for it.
enum class Phase { Closed, Connecting, Open, Failed };

struct {
    SocketTCPCtrl* client = nullptr;
    Phase phase = Phase::Closed;
    FrameReader frames;
} theLine;

} // namespace

namespace Testing {

void NoNetwork::Accept()
{
    if (theLine.phase != Phase::Connecting)
        return;
    theLine.phase = Phase::Open;
    // Half a frame from the last connection must not run into the new stream.
    theLine.frames = {};
    theLine.client->CallConnected();
}

void NoNetwork::Tell(ByteView bytes)
{
    if (theLine.phase != Phase::Open)
        return;
    theLine.frames.Append(bytes);
    // One piece may complete no frame, or several.
    while (const auto payload = theLine.frames.Next())
        theLine.client->CallReceive(*payload);
    if (theLine.frames.IsBroken())
        Cut();
}

void NoNetwork::Cut()
{
    if (theLine.phase != Phase::Open && theLine.phase != Phase::Connecting)
        return;
    theLine.phase = theLine.phase == Phase::Open ? Phase::Failed : Phase::Closed;
    theLine.client->CallError();
}

} // namespace Testing

// With these defined here, the linker leaves the real class in its library.
namespace TovaldSDK::TCP {

struct SocketTCPCtrl::State {};

SocketTCPCtrl::SocketTCPCtrl()
{
    theLine.client = this;
}

SocketTCPCtrl::~SocketTCPCtrl() = default;

bool SocketTCPCtrl::Connect(const std::string& /*address*/, int port)
{
    // True means only that connecting has begun; `Accept` completes it.
    return port > 0 && ConnectAgain();
}

bool SocketTCPCtrl::ConnectAgain()
{
    theLine.phase = Phase::Connecting;
    return true;
}

void SocketTCPCtrl::AddSendQueue(ByteView /*payload*/)
{
    if (theLine.phase != Phase::Open)
        CallError();
}

void SocketTCPCtrl::CloseAsync()
{
    Close();
}

void SocketTCPCtrl::Close()
{
    theLine.phase = Phase::Closed;
}

bool SocketTCPCtrl::IsConnect() const
{
    return theLine.phase == Phase::Open || theLine.phase == Phase::Failed;
}

} // namespace TovaldSDK::TCP
