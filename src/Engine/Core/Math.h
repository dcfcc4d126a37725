#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x3.hpp>

// Axes: x right, y up, z away from the viewer. Angles are in degrees.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Affine = glm::mat4x3; // three axes, then the origin

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// Each angle is in [0, 360).
Vec3 ToEuler(Quat rotation);

/// Turned anticlockwise about z.
Vec2 Rotated(Vec2 vector, float degrees);
Vec3 Rotated(Vec3 vector, float degrees);
/// The turn about z, in [-180, 180], that takes `from` onto `to`.
float SignedAngle(Vec2 from, Vec2 to);

/// Of length one; the zero vector stays zero, where glm::normalize gives NaN.
template <glm::length_t N>
glm::vec<N, float> Normalized(glm::vec<N, float> vector)
{
    const float length = glm::length(vector);
    return length > 1e-6f ? vector / length : glm::vec<N, float>(0);
}

/// At most `step` nearer to `to`, and exactly `to` on arrival.
template <class T>
T MoveTowards(T from, T to, float step)
{
    const float distance = glm::length(to - from);
    return distance <= step || distance == 0 ? to : from + (to - from) * (step / distance);
}

/// Not clamped.
template <class T>
T Lerp(T from, T to, float t)
{
    return from + (to - from) * t;
}

/// An upright rectangle.
struct Box {
    Vec2 min{0}, max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    /// The point at a fraction of the width and of the height.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool Contains(Vec2 point) const
    {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool Overlaps(const Box& other) const
    {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    /// The box of this size that has the origin at the fraction `pivot` of it.
    static Box AroundPivot(Vec2 size, Vec2 pivot) { return {-size * pivot, size * (1.0f - pivot)}; }
};

struct Ray {
    Vec3 origin, direction;
};

/// Components run from 0 to 1; drawing clamps what lies outside.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(unsigned rgb, float alpha = 1)
    {
        return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    bool operator==(const Color&) const = default;
    friend Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend Color operator*(Color x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
};

inline Vec4 ToVector(Color color)
{
    return {color.r, color.g, color.b, color.a};
}

inline Color ToColor(Vec4 parts)
{
    return {parts.r, parts.g, parts.b, parts.a};
}

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

} // namespace Engine
