#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace TovaldSDK::TCP {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

/// The wire's big-endian integers and its timestamps.
namespace TCPUtils {

using DateTime = std::chrono::system_clock::time_point;

constexpr DateTime TIME_1970_1_1{};
/// A payload is a message ID of this size, then the message's body.
constexpr std::size_t kIdSize = 4;

Bytes IntToBytesJava(std::int32_t value);
Bytes ShortToBytesJava(std::int16_t value);

/// Both throw std::out_of_range when too few bytes remain.
std::int32_t BytesToIntJava(ByteView bytes, std::size_t startIndex);
std::int16_t BytesToShortJava(ByteView bytes);

/// The payload of a message.
Bytes AddIndexToData(std::int32_t index, ByteView data);

/// Milliseconds since 1970.
std::int64_t GetUTC_TimeStampFromDateTime(DateTime time);

/// Counts from the start of 1970 in the local time zone, so it undoes the above only in UTC.
DateTime ConvertUtcToDateTime(std::int64_t milliseconds);
DateTime ConvertUtcToDateTime(const std::string& milliseconds);

/// Dumps to the log, for debugging. A login's bytes hold the token.
void DebugBytes(ByteView bytes);
void SendDataLog(ByteView frame);
void ReveiceDataLog(ByteView payload);

} // namespace TCPUtils
} // namespace TovaldSDK::TCP
