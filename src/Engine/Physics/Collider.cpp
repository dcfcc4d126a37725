/*
 * Turns each collider into a Box2D fixture and keeps it in step with its object. Update is the
 * centre: it finds the Body that owns the collider, drops a fixture that no longer fits, works out
 * the outline in the holder's space, then either joins or adjusts what is there. A collider
 * without a Body gets a Box2D body of its own. Changes to a Body's fixtures raise its
 * m_ShapeChanged, so that it works out its mass again before the next step.
 */
#include "Engine/Physics/Collider.h"

#include "Engine/Physics/Outline.h"
#include "Engine/Physics/PhysicsWorld.h"

namespace Engine {
namespace {

Body* NearestBody(const SceneObject& start)
{
    for (const SceneObject* object = &start; object; object = object->Parent()) {
        // A body that is not live is passed over for one further up; a live one counts even if it
        // is not simulated.
        if (Body* body = object->Find<Body>(); body && body->IsLive())
            return body;
    }
    return nullptr;
}

void RequireConvex(std::span<const Vec2> points)
{
    if (!Outline::IsConvex(points))
        throw std::invalid_argument("the points are not the 3 to 8 corners of a convex shape");
}

} // namespace

void Collider::Bind(Fields& fields)
{
    fields("trigger", m_Trigger);
    fields("offset", m_Offset);
    fields("friction", m_Friction);
    fields("bounce", m_Bounce);
}

void Collider::Activated()
{
    // No fixture is made here: the flag makes the next FollowObject call Update.
    m_Changed = true;
    PhysicsWorld::Get().Add(*this);
}

void Collider::Deactivated()
{
    Leave();
    PhysicsWorld::Get().Remove(*this);
}

// The fixture is changed in place wherever it can be, because a new one would begin all its contacts anew.
void Collider::Update()
{
    const SceneObject& object = Object();
    Body* body = NearestBody(object);
    // Three changes cost the fixture its contacts: another owner, another life of the object, and
    // a switch to or from a trigger.
    if (m_Fixture && (body != m_Body || m_Life.IsOver() || m_Fixture->IsSensor() != m_Trigger))
        Leave();
    const bool changed = std::exchange(m_Changed, false);
    const bool layerChanged = std::exchange(m_Layer, object.Layer()) != m_Layer;
    m_PoseVersion = object.PoseVersion();
    m_Life = object.Life().Observe();
    // The owner is not simulated, so there is nothing to join. The pose and life are noted above,
    // which spares a fresh Update each time; the body's Join raises m_Changed again.
    if (body && !body->m_Body)
        return;

    // OutlineOn measures from the body's noted pose. If that were stale, a move of the whole
    // object would look like a shift of the shape within the body.
    if (body)
        body->FollowObject();
    const Outline outline = OutlineOn(body);
    const bool hasExtent = outline.HasExtent() && IsWithinReach(object.Position());
    // A fixture that loses its extent stays, with its last shape; refiltering makes Box2D put its
    // pairs to the contact filter again.
    const bool extentChanged = std::exchange(m_HasExtent, hasExtent) != hasExtent;
    if (!m_Fixture) {
        if (hasExtent)
            Join(body, outline);
        return;
    }

    b2Body& holder = *m_Fixture->GetBody();
    if (changed) {
        m_Fixture->SetFriction(Bounded(m_Friction, 0));
        m_Fixture->SetRestitution(Bounded(m_Bounce, 0, 1));
    }
    const bool refiltered = layerChanged || extentChanged;
    if (refiltered)
        m_Fixture->Refilter();
    // The test for extent comes first because Reshape divides by the length of each side.
    const bool reshaped = hasExtent && outline.Reshape(*m_Fixture->GetShape());
    if (body)
        body->m_ShapeChanged |= reshaped;

    // Under a Body the holder's place is the Body's affair. A holder of the collider's own moves
    // to the object, but stays put while there is no extent.
    const b2Vec2 position = body || !hasExtent ? holder.GetPosition() : ToBox2D(object.Position());
    if (reshaped || refiltered || position != holder.GetPosition()) {
        holder.SetTransform(position, holder.GetAngle()); // also renews its bounds and has new pairs looked for
        holder.SetAwake(true);
    }
}

Outline Collider::OutlineOn(const Body* body) const
{
    const Affine& pose = Object().LocalToWorld();
    glm::mat2 axes{Vec2(pose[0]), Vec2(pose[1])};
    // The offset is scaled and turned with the object: (1, 0) at scale 2 becomes (2, 0). Without a
    // Body this is the whole origin, as the holder sits at the object's position.
    Vec2 origin = axes * m_Offset;
    if (body) {
        const float cosine = std::cos(body->m_Radians), sine = std::sin(body->m_Radians);
        // The inverse of the body's turn. With the body at (2, 0) turned by 90 degrees and the
        // object at (2, 3), the difference (0, 3) becomes (3, 0).
        const glm::mat2 unturn{cosine, -sine, sine, cosine};
        origin = unturn * (origin + (Vec2(pose[3]) - body->m_Position));
        axes = unturn * axes;
    }
    Outline outline = LocalOutline();
    outline.Place(axes, origin);
    return outline;
}

void Collider::Join(Body* body, const Outline& outline)
{
    // Both may live on the stack, since CreateFixture copies the shape.
    b2CircleShape circle;
    b2PolygonShape polygon;
    b2Shape& shape = outline.IsCircle() ? static_cast<b2Shape&>(circle) : polygon;
    outline.Reshape(shape);

    b2FixtureDef definition;
    definition.shape = &shape;
    definition.isSensor = m_Trigger;
    definition.friction = Bounded(m_Friction, 0);
    definition.restitution = Bounded(m_Bounce, 0, 1);
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);

    // A holder of its own has angle zero, because the outline already contains the object's turn.
    b2Body* holder = body ? body->m_Body : PhysicsWorld::Get().CreateBody(Object().Position(), 0);
    if (body)
        body->m_ShapeChanged = true;
    else
        holder->SetBullet(!m_Trigger); // so that nothing passes through a wall within one step
    m_Fixture = holder->CreateFixture(&definition);
    m_Body = body;
}

void Collider::Leave()
{
    if (!m_Fixture)
        return;
    b2Body* holder = m_Fixture->GetBody();
    if (m_Body) {
        holder->DestroyFixture(m_Fixture);
        m_Body->m_ShapeChanged = true;
    } else {
        // This destroys the fixture too.
        holder->GetWorld()->DestroyBody(holder);
    }
    m_Fixture = nullptr;
    m_Body = nullptr;
    // If the collider is still live, its next FollowObject looks for a holder again.
    m_Changed = true;
    ++m_Departures;
}

void CircleCollider::Bind(Fields& fields)
{
    Collider::Bind(fields);
    fields("radius", m_Radius);
}

Outline CircleCollider::LocalOutline() const
{
    return Outline(m_Radius);
}

void BoxCollider::Bind(Fields& fields)
{
    Collider::Bind(fields);
    fields("size", m_Size);
}

Box BoxCollider::Bounds() const
{
    const RectTransform* rect = Object().FindRect();
    return rect && !m_Size ? rect->Bounds() : Box::AroundPivot(m_Size.value_or(Vec2(1)), Vec2(0.5f));
}

Outline BoxCollider::LocalOutline() const
{
    const Box box = Bounds();
    // The corners go round the box; a mirroring scale reverses their direction, which
    // Outline::Place undoes.
    return Outline(std::array{box.min, box.At({1, 0}), box.max, box.At({0, 1})});
}

void PolygonCollider::Bind(Fields& fields)
{
    Collider::Bind(fields);
    fields("points", m_Points);
    // Checked on loading, so that a bad shape fails here and not in the middle of a step.
    if (!m_Points.empty())
        RequireConvex(m_Points);
}

Outline PolygonCollider::LocalOutline() const
{
    return Outline(m_Points);
}

} // namespace Engine
