/*
 * Holds the geometry between a collider's settings and a Box2D shape: a circle or a convex
 * polygon. An outline is first placed, which also makes its corners run anticlockwise, then tested
 * for extent, and after that written into a shape. The later steps rely on that order.
 */
#include "Engine/Physics/Outline.h"

namespace Engine {
namespace {

constexpr float kLeastLength = 1e-3f;
/// Smaller differences are the rounding of a body's turn, and must not keep it awake.
constexpr float kNoise = 1e-4f;

float Cross(Vec2 a, Vec2 b)
{
    // Positive if b points anticlockwise of a.
    return a.x * b.y - a.y * b.x;
}

/// Negative if the corners run clockwise.
float Area(std::span<const Vec2> corners)
{
    float twice = 0;
    // Adds up a fan of triangles from the first corner: the unit square gives 1 + 1, halved to 1.
    // Fewer than three corners give zero.
    for (size_t i = 2; i < corners.size(); ++i)
        twice += Cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    return twice / 2;
}

bool IsSame(Vec2 point, b2Vec2 other)
{
    return std::abs(point.x - other.x) < kNoise && std::abs(point.y - other.y) < kNoise;
}

} // namespace

Outline::Outline(std::span<const Vec2> corners) : count(static_cast<int>(std::min(corners.size(), points.size())))
{
    std::copy_n(corners.begin(), count, points.begin());
}

bool Outline::IsConvex(std::span<const Vec2> corners)
{
    const size_t count = corners.size();
    if (count < 3 || count > b2_maxPolygonVertices)
        return false;
    const float area = Area(corners);
    for (size_t i = 0; i < count; ++i) {
        const Vec2 edge = corners[(i + 1) % count] - corners[i];
        // Starts at 2 to skip the edge's own two ends.
        for (size_t other = 2; other < count; ++other) {
            // Each other corner must lie on the inner side of the edge. Multiplying by the area
            // lets both directions pass: a clockwise unit square gives -1 times -1. Written as a
            // negation so that NaN fails, as do three corners in a line.
            if (!(Cross(edge, corners[(i + other) % count] - corners[i]) * area > 0))
                return false;
        }
    }
    return true;
}

void Outline::Place(const glm::mat2& axes, Vec2 origin)
{
    const std::span used(points.data(), count);
    for (Vec2& point : used)
        point = axes * point + origin;
    // The columns are the scaled axes, so lengths of 2 and 3 multiply the radius by 3.
    if (IsCircle())
        radius *= std::sqrt(std::max(glm::dot(axes[0], axes[0]), glm::dot(axes[1], axes[1])));
    else if (Area(used) < 0)
        std::reverse(used.begin(), used.end());
}

bool Outline::HasExtent() const
{
    if (IsCircle())
        return radius > kLeastLength && radius < kPhysicsReach && IsWithinReach(points[0]);

    float perimeter = 0;
    for (int i = 0; i < count; ++i) {
        const float side = glm::distance(points[i], points[(i + 1) % count]);
        // Too short a side has no dependable direction for its normal. NaN fails the test of
        // reach.
        if (!IsWithinReach(points[i]) || side < kNoise)
            return false;
        perimeter += side;
    }
    // Bounds the thickness: a long strip of length L and width w has area L * w and perimeter near
    // 2 * L, so w must exceed about 0.001. Above a perimeter of 500 the second term takes over and
    // the bound grows with size. Clockwise corners have a negative area and fail.
    return Area(std::span(points.data(), count)) > perimeter * std::max(kLeastLength / 2, perimeter * 1e-6f);
}

bool Outline::Reshape(b2Shape& shape) const
{
    // The shape must be of the outline's own kind, since the casts are unchecked.
    if (IsCircle()) {
        auto& circle = static_cast<b2CircleShape&>(shape);
        if (IsSame(points[0], circle.m_p) && std::abs(radius - circle.m_radius) < kNoise)
            return false;
        circle.m_p = ToBox2D(points[0]);
        circle.m_radius = radius;
        return true;
    }

    // Not b2PolygonShape::Set: it looks for the hull every time, and aborts on a small one.
    auto& polygon = static_cast<b2PolygonShape&>(shape);
    // Returning false leaves the shape untouched, and the caller need not wake anything.
    if (polygon.m_count == count && std::equal(points.begin(), points.begin() + count, polygon.m_vertices, IsSame))
        return false;
    Vec2 sum{0};
    for (int i = 0; i < count; ++i) {
        const Vec2 along = glm::normalize(points[(i + 1) % count] - points[i]);
        polygon.m_vertices[i] = ToBox2D(points[i]);
        // Points outward for anticlockwise corners: a bottom side along (1, 0) gets (0, -1).
        polygon.m_normals[i] = {along.y, -along.x};
        sum += points[i];
    }
    polygon.m_count = count;
    // The mean of the corners, which lies inside a convex shape. ComputeMass works from the
    // corners and does not use it.
    polygon.m_centroid = ToBox2D(sum / static_cast<float>(count));
    return true;
}

} // namespace Engine
