#pragma once

#include "TovaldSDK/TCP/FrameCodec.h"

/// A fuzzer makes up addresses, so its program has no network. It defines `socket` and `getaddrinfo`, which only fail,
/// and a `SocketTCPCtrl` without a socket or a thread, whose server is these functions.
namespace Testing::NoNetwork {

/// Completes the connect that the client has begun, if any.
void Accept();
/// Any piece of the server's stream.
void Tell(TovaldSDK::TCP::ByteView bytes);
/// Fails the connection, or the connect.
void Cut();

} // namespace Testing::NoNetwork
