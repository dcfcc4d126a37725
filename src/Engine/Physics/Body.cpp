/*
 * Keeps a scene object and its Box2D body in agreement. Join makes the Box2D body while the
 * component is live and simulated, and Leave destroys it. PrepareStep carries settings and poses
 * set by hand to Box2D, and MoveObject brings velocity and pose back. Both compare against the
 * pose that NotePose last recorded, which is how a move by the physics is told from a teleport.
 */
#include "Engine/Physics/Body.h"

#include "Engine/Physics/PhysicsWorld.h"

namespace Engine {
namespace {

// Box2D would take a mass of zero as one.
constexpr float kLeastMass = 1e-4f;

float HeadingInRadians(const SceneObject& object)
{
    const Vec3 right = object.Right();
    return std::atan2(right.y, right.x);
}

/// Of the solid shapes, at a density of one.
b2MassData MassOfShapes(b2Body& body)
{
    b2MassData total{0, b2Vec2_zero, 0};
    for (b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        // Triggers add no weight.
        if (fixture->IsSensor())
            continue;
        b2MassData part;
        fixture->GetShape()->ComputeMass(&part, 1);
        total.mass += part.mass;
        // Weighted by mass, then divided by the total: masses 1 and 3 at x = 0 and x = 4 give 12 /
        // 4 = 3. The inertias are all about the body's origin, so they simply add up.
        total.center += part.mass * part.center;
        total.I += part.I;
    }
    if (total.mass > 0)
        total.center *= 1 / total.mass;
    return total;
}

} // namespace

void Body::Bind(Fields& fields)
{
    fields("kinematic", m_Kinematic);
    fields("simulated", m_Simulated);
    fields("fixedRotation", m_FixedRotation);
    fields("mass", m_Mass);
    fields("gravityScale", m_GravityScale);
    fields("damping", m_Damping);
    fields("angularDamping", m_AngularDamping);
    fields("velocity", m_Velocity);
    fields("angularVelocity", m_AngularVelocity);
}

void Body::SetSimulated(bool simulated)
{
    // On a component that is not live the flag is just stored; Join reads it on activation.
    if (std::exchange(m_Simulated, simulated) != simulated && IsLive())
        simulated ? Join() : Leave();
}

void Body::Activated()
{
    Join();
}

void Body::Deactivated()
{
    Leave();
}

void Body::Join()
{
    // Comes before the test because a live body claims its colliders even when it is not
    // simulated: they must leave their former holder.
    ReviewColliders();
    if (!m_Simulated)
        return;
    NotePose();
    m_Body = PhysicsWorld::Get().CreateBody(m_Position, m_Radians);
    // The new Box2D body knows none of the settings, nor the velocity kept from before.
    m_SettingsChanged = true;
    PhysicsWorld::Get().m_Bodies.push_back(this);
}

void Body::Leave()
{
    ReviewColliders();
    if (!m_Body)
        return;
    // Each collider destroys its own fixture and forgets it, so the head of the list moves on.
    // Destroying the body first would leave the colliders with dangling pointers.
    while (b2Fixture* fixture = m_Body->GetFixtureList())
        ColliderOf(*fixture).Leave();
    m_Body->GetWorld()->DestroyBody(m_Body);
    m_Body = nullptr;
    std::erase(PhysicsWorld::Get().m_Bodies, this);
}

void Body::ReviewColliders()
{
    Object().Walk([](SceneObject& object) {
        for (Component& component : object.Components()) {
            if (auto* collider = dynamic_cast<Collider*>(&component))
                collider->m_Changed = true;
        }
    });
}

void Body::NotePose()
{
    m_PoseVersion = Object().PoseVersion();
    m_Position = Object().Position();
    m_Radians = HeadingInRadians(Object());
}

void Body::FollowObject()
{
    if (m_PoseVersion == Object().PoseVersion())
        return;
    const auto before = std::pair(m_Position, m_Radians);
    NotePose();
    // The version also changes for things that do not matter here, such as a move along z; those
    // must not wake the body.
    if (before != std::pair(m_Position, m_Radians)) {
        m_Body->SetTransform(ToBox2D(m_Position), Bounded(m_Radians));
        m_Body->SetAwake(true);
    }
}

void Body::PrepareStep()
{
    FollowObject();
    if (m_SettingsChanged || m_ShapeChanged)
        ApplySettings();
    m_SettingsChanged = m_ShapeChanged = false;
}

void Body::ApplySettings()
{
    // Must precede the mass: a change of this flag makes Box2D recompute the mass data, and
    // SetMassData reads the flag. The velocities come after the mass, since moving the centre of
    // mass alters the linear velocity.
    m_Body->SetFixedRotation(m_FixedRotation);
    ApplyMass();
    m_Body->SetBullet(m_Kinematic);
    m_Body->SetGravityScale(Bounded(m_GravityScale));
    m_Body->SetLinearDamping(m_Kinematic ? 0 : Bounded(m_Damping, 0));
    m_Body->SetAngularDamping(m_Kinematic ? 0 : Bounded(m_AngularDamping, 0));
    m_Body->SetLinearVelocity(ToBox2D(m_Velocity));
    m_Body->SetAngularVelocity(m_FixedRotation ? 0 : glm::radians(Bounded(m_AngularVelocity)));
    m_Body->SetAwake(true);
}

void Body::ApplyMass()
{
    if (m_Kinematic)
        return m_Body->ResetMassData(); // to none, since no fixture has a density

    const b2MassData shapes = MassOfShapes(*m_Body);
    const float mass = Bounded(m_Mass, kLeastMass);
    // Box2D subtracts the centre's share of the inertia, and insists that rounding leaves something.
    const float leastInertia = shapes.center.LengthSquared() * 1.001f + 1e-6f;
    // Inertia for each unit of mass, scaled below to the mass that was set: shapes of mass 4 and
    // inertia 8 give 2, so a mass of 10 gets 20. Without solid shapes it is zero, and no torque
    // turns the body.
    const float inertia = shapes.mass > 0 ? std::max(shapes.I / shapes.mass, leastInertia) : 0;
    const b2MassData data{mass, shapes.center, mass * inertia};
    m_Body->SetMassData(&data);
}

void Body::MoveObject()
{
    // Read before the test for sleep, because Box2D zeroes the velocities of a body that falls
    // asleep.
    m_Velocity = FromBox2D(m_Body->GetLinearVelocity());
    m_AngularVelocity = glm::degrees(m_Body->GetAngularVelocity());
    if (!m_Body->IsAwake())
        return;

    SceneObject& object = Object();
    if (const Vec2 position = FromBox2D(m_Body->GetPosition()); position != Vec2(object.Position()))
        object.SetPosition({position, object.Position().z});
    if (m_AngularVelocity != 0) {
        // Turns by the difference alone, which keeps any tilt about the other axes. Box2D's angle
        // may count whole turns that the heading does not; they cancel out in the rotation.
        const Quat turn = glm::angleAxis(m_Body->GetAngle() - HeadingInRadians(object), kForward);
        object.SetRotation(glm::normalize(turn * object.Rotation()));
    }
    // Otherwise the next FollowObject would take this move for a teleport.
    NotePose();
}

} // namespace Engine
