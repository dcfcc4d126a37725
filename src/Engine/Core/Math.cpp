/*
 * Converts between quaternions and Euler angles, and turns and measures vectors about z. ToEuler
 * takes apart the product that FromEuler builds, so the order of turns in the two must stay the
 * same.
 */
#include "Engine/Core/Math.h"

#include <cmath>

namespace Engine {
namespace {

float ToFullCircle(float radians)
{
    constexpr float kRoundingNoise = 1e-4f; // so that a hair below 0 does not read as 360
    const float degrees = glm::degrees(radians);
    // So -90 reads as 270, but -0.00005 as 0.
    return degrees < -kRoundingNoise ? degrees + 360 : glm::max(degrees, 0.0f);
}

} // namespace

Quat FromEuler(Vec3 degrees)
{
    const Vec3 radians = glm::radians(degrees);
    const Quat aboutZ = glm::angleAxis(radians.z, kForward);
    if (radians.x == 0 && radians.y == 0)
        return aboutZ;
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * aboutZ;
}

Vec3 ToEuler(Quat rotation)
{
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The y of the turned z axis is minus the sine of the pitch. Rounding may push it just past 1,
    // where asin gives NaN, hence the clamp.
    const float pitch = std::asin(glm::clamp(-axes[2].y, -1.0f, 1.0f));
    // Looking straight up or down, turns about y and z are the same turn: call it y.
    if (std::abs(axes[2].y) > 0.999999f)
        return {ToFullCircle(pitch), ToFullCircle(std::atan2(-axes[0].z, axes[0].x)), 0};
    return {ToFullCircle(pitch), ToFullCircle(std::atan2(axes[2].x, axes[2].z)),
            ToFullCircle(std::atan2(axes[0].y, axes[1].y))};
}

Vec2 Rotated(Vec2 vector, float degrees)
{
    const float cosine = std::cos(glm::radians(degrees));
    const float sine = std::sin(glm::radians(degrees));
    return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

Vec3 Rotated(Vec3 vector, float degrees)
{
    return {Rotated(Vec2(vector), degrees), vector.z};
}

float SignedAngle(Vec2 from, Vec2 to)
{
    // The cross product over the dot product: from (1, 0) to (0, 1) is atan2(1, 0), so 90.
    return glm::degrees(std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to)));
}

} // namespace Engine
