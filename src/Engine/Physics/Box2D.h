#pragma once

#include "Engine/Core/Math.h"

#include <box2d/box2d.h>

#include <algorithm>

// Private to the engine. Box2D aborts on a NaN or an infinity, so every number reaches it through here.
namespace Engine {

inline constexpr float kPhysicsReach = 1e6f;

/// NaN counts as zero.
inline float Bounded(float value, float least = -kPhysicsReach, float most = kPhysicsReach)
{
    return std::clamp(std::isnan(value) ? 0 : value, least, most);
}

inline bool IsWithinReach(Vec2 point)
{
    return std::abs(point.x) < kPhysicsReach && std::abs(point.y) < kPhysicsReach;
}

inline b2Vec2 ToBox2D(Vec2 vector)
{
    return {Bounded(vector.x), Bounded(vector.y)};
}

inline Vec2 FromBox2D(b2Vec2 vector)
{
    return {vector.x, vector.y};
}

} // namespace Engine
