/*
 * Runs the fixed step and turns Box2D's contacts into calls of component hooks. A step brings the
 * colliders up to date, lets Box2D solve, has the bodies move their objects, and only then
 * delivers. The contact callbacks come while the world is locked, so they just add to m_Notices;
 * Step adds the stays, calls the hooks and empties the list. Which colliders may meet is read from
 * the layer table that ApplySettings builds.
 */
#include "Engine/Physics/PhysicsWorld.h"

#include "Engine/Core/Time.h"

namespace Engine {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 8;

bool InvolvesTrigger(b2Contact& contact)
{
    return contact.GetFixtureA()->IsSensor() || contact.GetFixtureB()->IsSensor();
}

} // namespace

PhysicsWorld::PhysicsWorld() : m_World(ToBox2D(kDefaultGravity))
{
    m_World.SetContactListener(this);
    m_World.SetContactFilter(this);
    m_World.SetAutoClearForces(false); // none are applied
}

void PhysicsWorld::Step()
{
    FollowColliders();
    for (Body* body : m_Bodies)
        body->PrepareStep();

    // With no body to move, a step of no time finds the same contacts and spares the solver's walks over them.
    const double seconds = m_Bodies.empty() ? 0 : Clock::kFixedStep;
    m_World.Step(static_cast<float>(seconds), kVelocityIterations, kPositionIterations);

    for (Body* body : m_Bodies)
        body->MoveObject();
    // FollowColliders closed the gaps, so no entry is null here. Stays are noted after the
    // solver's notices, so an entry is heard before the first stay.
    for (Collider* collider : m_Colliders)
        NoteStays(*collider);
    // Hooks may destroy fixtures, but EndContact notes nothing outside the step, so the list does
    // not grow under this loop.
    for (const Notice& notice : m_Notices)
        Deliver(notice);
    m_Notices.clear();
}

b2Body* PhysicsWorld::CreateBody(Vec2 position, float radians)
{
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.position = ToBox2D(position);
    definition.angle = Bounded(radians);
    return m_World.CreateBody(&definition);
}

void PhysicsWorld::Add(Collider& collider)
{
    // Steps close the gaps too, but there are none while the game's time stands still.
    if (m_Gaps > m_Colliders.size() / 2)
        CloseGaps();
    collider.m_Slot = m_Colliders.size();
    m_Colliders.push_back(&collider);
}

void PhysicsWorld::Remove(Collider& collider)
{
    // Nulling the slot instead of erasing it keeps the m_Slot of the others right.
    m_Colliders[collider.m_Slot] = nullptr;
    ++m_Gaps;
}

void PhysicsWorld::CloseGaps()
{
    // Erasing keeps the order of arrival, in which queries report colliders. If the middle one of
    // three slots is null, the last collider moves from slot 2 to 1.
    std::erase(m_Colliders, nullptr);
    for (size_t slot = 0; slot < m_Colliders.size(); ++slot)
        m_Colliders[slot]->m_Slot = slot;
    m_Gaps = 0;
}

void PhysicsWorld::FollowColliders()
{
    if (m_Gaps > 0)
        CloseGaps();
    for (Collider* collider : m_Colliders)
        collider->FollowObject();
}

void PhysicsWorld::ApplySettings()
{
    const PhysicsSettings defaults;
    const PhysicsSettings& settings = m_Settings.empty() ? defaults : *m_Settings.back();
    m_World.SetGravity(ToBox2D(settings.m_Gravity));
    m_Ignored = {};
    for (const auto [layer, other] : settings.m_Ignored) {
        // Each pair is entered both ways, so that ShouldCollide needs one lookup: {3, 5} sets bit
        // 5 for layer 3 and bit 3 for layer 5.
        m_Ignored[layer].bits |= LayerMask::Of(other).bits;
        m_Ignored[other].bits |= LayerMask::Of(layer).bits;
    }
    for (b2Body* body = m_World.GetBodyList(); body; body = body->GetNext()) {
        // New gravity does not wake a sleeping body, and Box2D asks ShouldCollide again about
        // existing contacts only after a refilter.
        body->SetAwake(true);
        for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext())
            fixture->Refilter();
    }
}

bool PhysicsWorld::ShouldCollide(b2Fixture* first, b2Fixture* second)
{
    const Collider& a = ColliderOf(*first);
    const Collider& b = ColliderOf(*second);
    return !m_Ignored[a.m_Layer].Has(b.m_Layer) && a.m_HasExtent && b.m_HasExtent && &a.Object() != &b.Object();
}

void PhysicsWorld::BeginContact(b2Contact* contact)
{
    NoteForBoth(*contact, &Component::TriggerEntered, &Component::CollisionEntered);
}

void PhysicsWorld::EndContact(b2Contact* contact)
{
    // Outside the step, it ends because a fixture is being destroyed.
    if (m_World.IsLocked())
        NoteForBoth(*contact, &Component::TriggerExited, &Component::CollisionExited);
}

// Walls that overlap can never be pushed apart, and trying would keep all that leans on them awake.
void PhysicsWorld::PreSolve(b2Contact* contact, const b2Manifold*)
{
    // Box2D enables a contact anew at each update, so this has to be decided each time. A disabled
    // contact still touches, so its stays are still noted.
    contact->SetEnabled(contact->GetFixtureA()->GetBody()->GetMass() > 0 ||
                        contact->GetFixtureB()->GetBody()->GetMass() > 0);
}

void PhysicsWorld::NoteForBoth(b2Contact& contact, Hook ofTrigger, Hook ofCollision)
{
    const Hook hook = InvolvesTrigger(contact) ? ofTrigger : ofCollision;
    const Party a(*contact.GetFixtureA()), b(*contact.GetFixtureB());
    m_Notices.push_back({hook, a, b});
    m_Notices.push_back({hook, b, a});
}

void PhysicsWorld::NoteStays(Collider& collider)
{
    b2Fixture* own = collider.m_Fixture;
    if (!own)
        return;
    const bool hearsTriggers = Hears(collider, &Component::m_HasTriggerStay);
    // A contact with a trigger counts as a trigger contact for both sides, so a trigger has no
    // collisions to hear of.
    const bool hearsCollisions = !collider.m_Trigger && Hears(collider, &Component::m_HasCollisionStay);
    if (!hearsTriggers && !hearsCollisions)
        return;

    for (b2ContactEdge* edge = own->GetBody()->GetContactList(); edge; edge = edge->next) {
        b2Contact& contact = *edge->contact;
        b2Fixture* a = contact.GetFixtureA();
        b2Fixture* b = contact.GetFixtureB();
        // The list is the whole body's, so it can hold contacts of other colliders on it. Those
        // are noted when their own turn comes.
        if (!contact.IsTouching() || (a != own && b != own))
            continue;
        if (const bool trigger = InvolvesTrigger(contact); trigger ? hearsTriggers : hearsCollisions) {
            const Hook hook = trigger ? &Component::TriggerStayed : &Component::CollisionStayed;
            m_Notices.push_back({hook, Party(*own), Party(a == own ? *b : *a)});
        }
    }
}

bool PhysicsWorld::Hears(const Collider& collider, bool Component::*overridden)
{
    const auto hears = [&](const SceneObject& object) {
        for (const Component& component : object.Components()) {
            if (component.*overridden && component.m_Live)
                return true;
        }
        return false;
    };
    return hears(collider.Object()) || (collider.m_Body && hears(collider.m_Body->Object()));
}

// The body may sit on another object than the collider, and then both hear of the contact. If they
// share one object, it is called once.
void PhysicsWorld::Deliver(const Notice& notice)
{
    const Collider& collider = *notice.to.collider;
    Deliver(notice, collider.Object());
    if (collider.m_Body && &collider.m_Body->Object() != &collider.Object())
        Deliver(notice, collider.m_Body->Object());
}

void PhysicsWorld::Deliver(const Notice& notice, SceneObject& object)
{
    for (Component& component : object.Components()) {
        // Asked before each call, since the hook just run may have removed either party.
        if (!notice.to.IsStillThere() || !notice.about.IsStillThere())
            return;
        if (component.m_Live)
            Guarded(object, [&] { (component.*notice.hook)(*notice.about.collider); });
    }
}

PhysicsWorld::Party::Party(b2Fixture& fixture) : collider(&ColliderOf(fixture)), departures(collider->m_Departures) {}

bool PhysicsWorld::Party::IsStillThere() const
{
    // Life alone is not enough: a collider whose m_Departures went from 2 to 3 since the notice
    // was made counts as gone, even if it is live again.
    return collider->m_Departures == departures && !collider->m_Life.IsOver();
}

} // namespace Engine
