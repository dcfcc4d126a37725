#pragma once

#include "Engine/Core/Math.h"

#include <cstdint>

namespace Engine {

class SceneObject;

/// Where a scene object is. "Local" is relative to the parent; everything else is in the world.
class Transform {
public:
    Vec3 LocalPosition() const { return m_Position; }
    Quat LocalRotation() const { return m_Rotation; }
    Vec3 LocalEuler() const { return ToEuler(m_Rotation); }
    /// The turn about z, in [0, 360).
    float LocalAngle() const { return LocalEuler().z; }
    Vec3 LocalScale() const { return m_Scale; }

    void SetLocalPosition(Vec3 position) { Change(m_Position, position); }
    void SetLocalRotation(Quat rotation) { Change(m_Rotation, rotation); }
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalAngle(float degrees) { SetLocalEuler({0, 0, degrees}); }
    void SetLocalScale(Vec3 scale) { Change(m_Scale, scale); }
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return m_Parent ? LocalToWorld()[3] : m_Position; }
    Quat Rotation() const { return m_Parent ? m_Parent->Rotation() * m_Rotation : m_Rotation; }
    Vec3 Euler() const { return ToEuler(Rotation()); }
    float Angle() const { return Euler().z; }
    /// The product of the scales from here up to the root.
    Vec3 Scale() const { return m_Parent ? m_Parent->Scale() * m_Scale : m_Scale; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }

    void SetPosition(Vec3 position) { SetLocalPosition(m_Parent ? m_Parent->ToLocal(position) : position); }
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void SetAngle(float degrees) { SetEuler({0, 0, degrees}); }
    /// Turns about z until `Up()` points along `direction`.
    void SetUp(Vec2 direction) { SetAngle(SignedAngle(kUp, direction)); }

    /// Moves along the world's axes.
    void Translate(Vec3 offset) { SetPosition(Position() + offset); }
    /// Turns anticlockwise about its own z axis.
    void Turn(float degrees) { SetLocalRotation(glm::normalize(m_Rotation * FromEuler({0, 0, degrees}))); }

    Vec3 ToWorld(Vec3 localPoint) const { return LocalToWorld() * Vec4(localPoint, 1); }
    /// An axis whose scale is zero gives 0.
    Vec3 ToLocal(Vec3 worldPoint) const;

    const Affine& LocalToWorld() const
    {
        if (m_Stale)
            Refresh();
        return m_LocalToWorld;
    }
    /// Differs from its last value whenever `LocalToWorld()` may.
    uint32_t PoseVersion() const
    {
        LocalToWorld();
        return m_PoseVersion;
    }

private:
    friend class SceneObject;
    Transform() = default;

    template <class T>
    void Change(T& part, T value)
    {
        part = value;
        if (!m_Stale)
            MarkStale();
    }
    void MarkStale();
    void Refresh() const;

    Transform* m_Parent = nullptr; // every Transform is the base of a SceneObject
    Vec3 m_Position{0};
    mutable bool m_Stale = true; // of m_LocalToWorld; if set, it is set on all descendants too
    Quat m_Rotation = kNoRotation;
    Vec3 m_Scale{1};
    mutable uint32_t m_PoseVersion = 0;
    mutable Affine m_LocalToWorld;
};

} // namespace Engine
