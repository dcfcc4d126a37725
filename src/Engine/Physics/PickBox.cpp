/*
 * Keeps the live boxes in PhysicsWorld's list and finds where a ray enters one. In the box's own
 * axes, each pair of opposite faces bounds a stretch of the ray, and the ray hits if the three
 * stretches overlap.
 */
#include "Engine/Physics/PickBox.h"

#include "Engine/Physics/PhysicsWorld.h"

namespace Engine {

void PickBox::Bind(Fields& fields)
{
    fields("size", size);
    fields("offset", offset);
}

void PickBox::Activated()
{
    PhysicsWorld::Get().m_PickBoxes.push_back(this);
}

void PickBox::Deactivated()
{
    std::erase(PhysicsWorld::Get().m_PickBoxes, this);
}

std::optional<float> PickBox::DistanceAlong(const Ray& ray) const
{
    const SceneObject& object = Object();
    const RectTransform* rect = size ? nullptr : object.FindRect();
    const Vec3 center = rect ? offset + Vec3(rect->Bounds().Center(), 0) : offset;
    const Vec3 half = glm::abs((rect ? Vec3(rect->Size(), 1) : size.value_or(Vec3(1))) * object.Scale()) / 2.0f;
    // At least two sides must have length: halves of 1, 2 and 0 give 2, but 1, 0 and 0 give 0.
    const bool hasFace = half.x * half.y + half.y * half.z + half.z * half.x > 0;

    // The ray is turned into the box's axes but not scaled, so that a box without depth still has a place.
    const Quat unturn = glm::conjugate(object.Rotation());
    const Vec3 origin = unturn * (ray.origin - object.ToWorld(center));
    const Vec3 direction = unturn * ray.direction;
    if (!hasFace || !std::isfinite(glm::dot(origin, direction)))
        return std::nullopt;

    // Starting at 0 makes a box around the origin begin there and rules out boxes behind it. From
    // x = -5 along +x, a box from -1 to 1 gives 4 and 6.
    float enter = 0, leave = INFINITY;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these faces is either between them all the way or misses; dividing by
        // 0 could give NaN.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > half[axis])
                return std::nullopt;
            continue;
        }
        const float low = (-half[axis] - origin[axis]) / direction[axis];
        const float high = (half[axis] - origin[axis]) / direction[axis];
        enter = std::max(enter, std::min(low, high));
        leave = std::min(leave, std::max(low, high));
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

} // namespace Engine
