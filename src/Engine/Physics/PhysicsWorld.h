#pragma once

#include "Engine/Core/Service.h"
#include "Engine/Physics/Box2D.h"
#include "Engine/Physics/Physics.h"

namespace Engine {

inline constexpr int kLayerCount = 32;

inline Collider& ColliderOf(b2Fixture& fixture)
{
    return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
}

/// Keeps a Box2D world in step with the scene and delivers its contacts. Games use it through Physics.h.
///
/// Box2D pairs two bodies only if one is dynamic, so here all are. Walls, loose triggers and kinematic bodies have no
/// mass, which Box2D takes to mean that nothing can move them.
class PhysicsWorld final : public Service<PhysicsWorld>, b2ContactListener, b2ContactFilter {
public:
    PhysicsWorld();

    /// One fixed step, and then its contacts.
    void Step();

    /// Those of Body components, and one for each collider that has none.
    size_t BodyCount() const { return m_World.GetBodyCount(); }
    const std::vector<PickBox*>& PickBoxes() const { return m_PickBoxes; }

    /// Visits the colliders on those layers, each brought up to date. Since any of them may have moved, a search of
    /// Box2D's tree could not be had for less than this walk.
    template <class Visitor>
    void ForEachFixture(LayerMask mask, Visitor visit)
    {
        for (Collider* collider : m_Colliders) {
            if (!collider || !mask.Has(collider->Object().Layer()) || !collider->Object().IsActiveInScene())
                continue;
            collider->FollowObject();
            if (collider->m_Fixture && collider->m_HasExtent)
                visit(*collider->m_Fixture);
        }
    }

private:
    friend class Body;
    friend class Collider;
    friend class PhysicsSettings;
    friend class PickBox;

    using Hook = void (Component::*)(Collider&);

    /// One side of a contact, as it was when the step ended.
    struct Party {
        explicit Party(b2Fixture& fixture);
        bool IsStillThere() const;

        Collider* collider;
        uint32_t departures;
    };
    struct Notice {
        Hook hook;
        Party to, about;
    };

    b2Body* CreateBody(Vec2 position, float radians);
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void CloseGaps();
    void ApplySettings();

    bool ShouldCollide(b2Fixture* first, b2Fixture* second) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold*) override;

    void FollowColliders();
    void NoteForBoth(b2Contact& contact, Hook ofTrigger, Hook ofCollision);
    void NoteStays(Collider& collider);
    static bool Hears(const Collider& collider, bool Component::*overridden);
    static void Deliver(const Notice& notice);
    static void Deliver(const Notice& notice, SceneObject& object);

    b2World m_World;
    std::vector<Collider*> m_Colliders; // the live ones in the order of their coming; null where one has gone
    size_t m_Gaps = 0;
    std::vector<Body*> m_Bodies;
    std::vector<PickBox*> m_PickBoxes;
    std::vector<PhysicsSettings*> m_Settings;
    std::array<LayerMask, kLayerCount> m_Ignored;
    std::vector<Notice> m_Notices;
};

} // namespace Engine
