/*
 * Converts between local and world placement and caches each object's world matrix, which a change
 * marks stale down the tree and Refresh rebuilds on demand, ancestors first.
 */
#include "Engine/Scene/Transform.h"

#include "Engine/Scene/SceneObject.h"

namespace Engine {

void Transform::SetRotation(Quat rotation)
{
    SetLocalRotation(m_Parent ? glm::conjugate(m_Parent->Rotation()) * rotation : rotation);
}

Vec3 Transform::ToLocal(Vec3 worldPoint) const
{
    // Undoes the placement in reverse, from the root down: position, then rotation, then scale.
    Vec3 point = glm::conjugate(m_Rotation) * ((m_Parent ? m_Parent->ToLocal(worldPoint) : worldPoint) - m_Position);
    for (int axis = 0; axis < 3; ++axis)
        point[axis] = m_Scale[axis] == 0 ? 0 : point[axis] / m_Scale[axis];
    return point;
}

void Transform::MarkStale()
{
    m_Stale = true;
    for (Transform& child : static_cast<SceneObject*>(this)->Children()) {
        // A stale child has only stale descendants, so its branch is skipped.
        if (!child.m_Stale)
            child.MarkStale();
    }
}

void Transform::Refresh() const
{
    const glm::mat3 axes = glm::mat3_cast(m_Rotation);
    m_LocalToWorld = {axes[0] * m_Scale.x, axes[1] * m_Scale.y, axes[2] * m_Scale.z, m_Position};
    if (m_Parent) {
        const Affine& parent = m_Parent->LocalToWorld();
        // The axes are directions, so w is 0 and the parent's position isn't added; the position
        // takes 1.
        for (int column = 0; column < 4; ++column)
            m_LocalToWorld[column] = parent * Vec4(m_LocalToWorld[column], column == 3 ? 1 : 0);
    }
    m_Stale = false;
    ++m_PoseVersion;
}

} // namespace Engine
