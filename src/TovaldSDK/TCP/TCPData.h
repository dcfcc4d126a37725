#pragma once

#include "TovaldSDK/TCP/TCPUtils.h"

#include <glm/vec3.hpp>

namespace TovaldSDK::TCP {

/// Bases for records that are packed by hand instead of by protobuf.
struct TCPData {
    TCPData() = delete;

    struct ITCPClient {
        virtual ~ITCPClient() = default;
        virtual Bytes ToBytes() const = 0;
    };

    class TcpServer {
    protected:
        TcpServer(ByteView /*bytes*/, std::size_t /*startIndex*/) {}
    };
};

/// A 2D vector in thousandths. Unlike a frame's integers, its two are little-endian.
struct Vector2ToInt {
    std::int32_t x = 0;
    std::int32_t y = 0;

    static Vector2ToInt FromBytes(ByteView bytes, std::size_t startIndex);
    /// The x and y of the normalised vector; zero for a vector without length.
    static Vector2ToInt GetDirection(glm::vec3 vector);

    Bytes ToBytes() const;
    glm::vec3 GetPosition() const;

    bool operator==(const Vector2ToInt&) const = default;
};

} // namespace TovaldSDK::TCP
