#pragma once

#include "Engine/Physics/Box2D.h"

#include <array>
#include <span>

namespace Engine {

/// A circle or a convex polygon on its way from a collider to Box2D. Private to the engine.
struct Outline {
    explicit Outline(float circleRadius) : radius(circleRadius) {}
    explicit Outline(std::span<const Vec2> corners);

    static bool IsConvex(std::span<const Vec2> corners);

    bool IsCircle() const { return count == 1; }
    void Place(const glm::mat2& axes, Vec2 origin);
    /// False if it is too small, too flat or too far out for Box2D, or not a number.
    bool HasExtent() const;
    /// Gives a shape of its own kind this outline, which must have extent. False if the shape had it already.
    bool Reshape(b2Shape& shape) const;

    std::array<Vec2, b2_maxPolygonVertices> points{}; // a circle's centre, or corners; anticlockwise once placed
    int count = 1;
    float radius = 0;
};

} // namespace Engine
