#pragma once

#include "Engine/Content/Fields.h"

class b2Body;

namespace Engine {

/// Lets the physics move its object in the xy plane, as one piece with the colliders on and below it. Its object's
/// components hear of the contacts of all those colliders. Placing the object by hand teleports the body.
class Body final : public Component {
public:
    void Bind(Fields& fields) override;

    /// A kinematic body keeps its velocity whatever it meets, and does not fall.
    void SetKinematic(bool kinematic) { Change(m_Kinematic, kinematic); }
    /// While it is not simulated it hangs where it is, and no contact or query finds its colliders.
    bool IsSimulated() const { return m_Simulated; }
    void SetSimulated(bool simulated);

    float Mass() const { return m_Mass; }
    void SetMass(float mass) { Change(m_Mass, mass); }
    void SetGravityScale(float scale) { Change(m_GravityScale, scale); }
    void SetDamping(float damping) { Change(m_Damping, damping); }
    void SetAngularDamping(float damping) { Change(m_AngularDamping, damping); }
    void SetFixedRotation(bool fixed) { Change(m_FixedRotation, fixed); }

    /// World units a second.
    Vec2 Velocity() const { return m_Velocity; }
    void SetVelocity(Vec2 velocity) { Change(m_Velocity, velocity); }
    /// Degrees a second, anticlockwise.
    void SetAngularVelocity(float degrees) { Change(m_AngularVelocity, degrees); }

private:
    friend class Collider;
    friend class PhysicsWorld;

    void Activated() override;
    void Deactivated() override;

    template <class T>
    void Change(T& setting, T value)
    {
        m_SettingsChanged |= setting != value;
        setting = value;
    }
    void Join();
    void Leave();
    void ReviewColliders();
    void FollowObject();
    void PrepareStep();
    void ApplySettings();
    void ApplyMass();
    void MoveObject();
    void NotePose();

    bool m_Kinematic = false;
    bool m_Simulated = true;
    bool m_FixedRotation = false;
    float m_Mass = 1;
    float m_GravityScale = 1;
    float m_Damping = 0;
    float m_AngularDamping = 0.05f;
    Vec2 m_Velocity{0};
    float m_AngularVelocity = 0;

    b2Body* m_Body = nullptr; // while it is live and simulated
    bool m_SettingsChanged = false;
    bool m_ShapeChanged = false;
    // The object's pose when it and the body last agreed.
    uint32_t m_PoseVersion = 0;
    Vec2 m_Position{0};
    float m_Radians = 0;
};

} // namespace Engine
