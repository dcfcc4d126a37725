#pragma once

#include "TovaldSDK/TCP/TCPUtils.h"

#include <optional>

namespace TovaldSDK::TCP {

/// A frame is its payload's length, a big-endian integer of this size, then the payload.
constexpr std::size_t MessageLength = 4;
constexpr std::int32_t kMaxPayloadSize = 1 << 20;

Bytes MakeFrame(ByteView payload);

/// Cuts a byte stream into payloads, wherever its pieces begin and end.
class FrameReader {
public:
    FrameReader();

    void Append(ByteView bytes);

    /// The oldest payload that is complete.
    std::optional<Bytes> Next();

    /// The next length is negative or too large. Nothing after it can be read.
    bool IsBroken() const;

private:
    std::optional<std::int32_t> NextLength() const;

    Bytes m_MessagesBytes; // starts at a frame's first byte; never shrinks
};

} // namespace TovaldSDK::TCP
