#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace google::protobuf {
class MessageLite;
}

/// Messages to bytes and back. Unlike protobuf's plain calls, these accept a message that lacks a required field.
namespace Protocol {

using Message = google::protobuf::MessageLite;

std::vector<std::uint8_t> Encode(const Message& message);

/// Replaces what `message` held. False when the bytes are malformed.
[[nodiscard]] bool Parse(std::span<const std::uint8_t> bytes, Message& message);

} // namespace Protocol
