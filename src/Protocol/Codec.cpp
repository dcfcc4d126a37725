/*
 * The buffer gets the message's exact size first, and the partial calls skip protobuf's check for
 * required fields both on writing and on reading.
 */
#include "Protocol/Codec.h"

#include <google/protobuf/message_lite.h>

namespace Protocol {

std::vector<std::uint8_t> Encode(const Message& message)
{
    std::vector<std::uint8_t> bytes(message.ByteSizeLong());
    message.SerializePartialToArray(bytes.data(), static_cast<int>(bytes.size()));
    return bytes;
}

bool Parse(std::span<const std::uint8_t> bytes, Message& message)
{
    return message.ParsePartialFromArray(bytes.data(), static_cast<int>(bytes.size()));
}

} // namespace Protocol
