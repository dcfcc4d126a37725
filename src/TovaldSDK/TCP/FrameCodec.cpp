/*
 * Builds length-prefixed frames and cuts them back out of a buffer to which received bytes are
 * appended. A negative or oversized length ends the cutting for good, because its bytes are never
 * removed.
 */
#include "TovaldSDK/TCP/FrameCodec.h"

namespace TovaldSDK::TCP {

Bytes MakeFrame(ByteView payload)
{
    return TCPUtils::AddIndexToData(static_cast<std::int32_t>(payload.size()), payload);
}

FrameReader::FrameReader()
{
    constexpr std::size_t kFirstCapacity = 256;
    m_MessagesBytes.reserve(kFirstCapacity);
}

void FrameReader::Append(ByteView bytes)
{
    m_MessagesBytes.insert(m_MessagesBytes.end(), bytes.begin(), bytes.end());
}

std::optional<Bytes> FrameReader::Next()
{
    const auto length = NextLength();
    // The broken check precedes the sum, so a negative length never reaches the unsigned addition.
    // A length of 5 yields nothing until 9 bytes are buffered.
    if (!length || IsBroken() || m_MessagesBytes.size() < MessageLength + *length)
        return std::nullopt;

    const auto first = m_MessagesBytes.begin() + MessageLength;
    Bytes payload(first, first + *length);
    m_MessagesBytes.erase(m_MessagesBytes.begin(), first + *length);
    return payload;
}

bool FrameReader::IsBroken() const
{
    const std::int32_t length = NextLength().value_or(0);
    return length < 0 || length > kMaxPayloadSize;
}

std::optional<std::int32_t> FrameReader::NextLength() const
{
    if (m_MessagesBytes.size() < MessageLength)
        return std::nullopt;
    return TCPUtils::BytesToIntJava(m_MessagesBytes, 0);
}

} // namespace TovaldSDK::TCP
