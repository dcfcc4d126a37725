/*
 * Turns integers into big-endian bytes and back, puts an integer in front of data, converts
 * timestamps and dumps bytes to the log. Two templates do the byte work for both integer widths.
 */
#include "TovaldSDK/TCP/TCPUtils.h"

#include "Engine/Core/Log.h"

#include <fmt/format.h>

#include <ctime>
#include <stdexcept>

namespace TovaldSDK::TCP::TCPUtils {
namespace {

template <class Integer>
Bytes ToBigEndian(Integer value)
{
    Bytes bytes(sizeof value);
    // Fills from the last byte backwards: for 0x0102, 02 goes last, then the shift brings 01 down
    // for the byte before it.
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte, value >>= 8)
        *byte = static_cast<std::uint8_t>(value);
    return bytes;
}

template <class Integer>
Integer FromBigEndian(ByteView bytes, std::size_t startIndex)
{
    // Comparing `startIndex` first keeps the unsigned subtraction from wrapping round.
    if (startIndex > bytes.size() || bytes.size() - startIndex < sizeof(Integer))
        throw std::out_of_range(fmt::format("startIndex == {}  array.Length == {}", startIndex, bytes.size()));
    std::uint32_t value = 0;
    for (const std::uint8_t byte : bytes.subspan(startIndex, sizeof(Integer)))
        value = value << 8 | byte;
    // The narrowing restores the sign: a short's FF FE is collected as 65534 and becomes -2.
    return static_cast<Integer>(value);
}

void LogMessage(std::int32_t id, std::int64_t length, ByteView bytes)
{
    Engine::Log::Info("tcp 当前消息号：{}  当前数据长度：{}  当前消息长度：{}  完整数据：{}", id, bytes.size(), length,
                      fmt::join(bytes, "-"));
}

} // namespace

Bytes IntToBytesJava(std::int32_t value)
{
    return ToBigEndian(value);
}

Bytes ShortToBytesJava(std::int16_t value)
{
    return ToBigEndian(value);
}

std::int32_t BytesToIntJava(ByteView bytes, std::size_t startIndex)
{
    return FromBigEndian<std::int32_t>(bytes, startIndex);
}

std::int16_t BytesToShortJava(ByteView bytes)
{
    return FromBigEndian<std::int16_t>(bytes, 0);
}

Bytes AddIndexToData(std::int32_t index, ByteView data)
{
    Bytes payload = IntToBytesJava(index);
    payload.insert(payload.end(), data.begin(), data.end());
    return payload;
}

std::int64_t GetUTC_TimeStampFromDateTime(DateTime time)
{
    return std::chrono::round<std::chrono::milliseconds>(time - TIME_1970_1_1).count();
}

DateTime ConvertUtcToDateTime(std::int64_t milliseconds)
{
    // `mktime` reads these fields as local time, with -1 leaving daylight saving for it to
    // determine. One hour ahead of UTC, the result is -3600 seconds.
    std::tm localEpoch{.tm_mday = 1, .tm_year = 70, .tm_isdst = -1};
    return std::chrono::system_clock::from_time_t(std::mktime(&localEpoch)) + std::chrono::milliseconds(milliseconds);
}

DateTime ConvertUtcToDateTime(const std::string& milliseconds)
{
    // `stoll` throws when the text does not begin with a number or the number does not fit.
    return ConvertUtcToDateTime(std::stoll(milliseconds));
}

void DebugBytes(ByteView bytes)
{
    Engine::Log::Info("tcp：Bytes_Log == {}", fmt::join(bytes, "-"));
}

void SendDataLog(ByteView frame)
{
    // A frame has its length at 0 and the message ID at 4, so fewer than 8 bytes throw. A payload
    // begins with the ID, and its size serves as the length.
    LogMessage(BytesToIntJava(frame, sizeof(std::int32_t)), BytesToIntJava(frame, 0), frame);
}

void ReveiceDataLog(ByteView payload)
{
    LogMessage(BytesToIntJava(payload, 0), std::ssize(payload), payload);
}

} // namespace TovaldSDK::TCP::TCPUtils
