/*
 * Converts vectors to and from pairs of integers in thousandths, using the big-endian helpers and
 * swapping each integer's bytes.
 */
#include "TovaldSDK/TCP/TCPData.h"

#include <glm/geometric.hpp>

namespace TovaldSDK::TCP {
namespace {

constexpr float kStepsPerUnit = 1000;

std::int32_t Swapped(std::int32_t value)
{
    // The bytes E8 03 00 00 are read as 0xE8030000, which swaps to 0x3E8, or 1000.
    return static_cast<std::int32_t>(__builtin_bswap32(static_cast<std::uint32_t>(value)));
}

} // namespace

Vector2ToInt Vector2ToInt::FromBytes(ByteView bytes, std::size_t startIndex)
{
    return {Swapped(TCPUtils::BytesToIntJava(bytes, startIndex)),
            Swapped(TCPUtils::BytesToIntJava(bytes, startIndex + sizeof x))};
}

Vector2ToInt Vector2ToInt::GetDirection(glm::vec3 vector)
{
    const float length = glm::length(vector);
    if (length == 0)
        return {};
    // z counts in the length but is not kept: (3, 0, 4) has length 5 and gives 600 and 0.
    const glm::vec3 steps = vector / length * kStepsPerUnit;
    return {static_cast<std::int32_t>(steps.x), static_cast<std::int32_t>(steps.y)};
}

Bytes Vector2ToInt::ToBytes() const
{
    return TCPUtils::AddIndexToData(Swapped(x), TCPUtils::IntToBytesJava(Swapped(y)));
}

glm::vec3 Vector2ToInt::GetPosition() const
{
    return glm::vec3(x, y, 0) / kStepsPerUnit;
}

} // namespace TovaldSDK::TCP
