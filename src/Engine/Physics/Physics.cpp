/*
 * Answers overlap, ray and pick queries, and holds the gravity and ignored layer pairs that a
 * scene sets. The collider queries go through PhysicsWorld::ForEachFixture, which brings a
 * collider up to date before its fixture is tested. The ray queries share ForEachHit and differ in
 * which hits they keep, while picking walks the PickBoxes and leaves Box2D out. Changed settings
 * reach the world through ApplySettings.
 */
#include "Engine/Physics/Physics.h"

#include "Engine/Physics/PhysicsWorld.h"

namespace Engine {
namespace {

// ApplySettings uses these numbers as array indexes and shift counts without a check, so -1 or 32
// must throw here.
void RequireLayers(std::array<int, 2> layers)
{
    for (const int layer : layers) {
        if (layer < 0 || layer >= kLayerCount)
            throw std::out_of_range("there is no layer " + std::to_string(layer));
    }
}

template <class Visitor>
void ForEachHit(Vec2 origin, Vec2 direction, float maxDistance, LayerMask mask, Visitor visit)
{
    if (!IsWithinReach(origin))
        return;
    const Vec2 along = Normalized(FromBox2D(ToBox2D(direction)));
    const float length = Bounded(maxDistance, 0);
    const b2Vec2 start = ToBox2D(origin);
    const b2RayCastInput ray{start, start + ToBox2D(along * length), 1};

    PhysicsWorld::Get().ForEachFixture(mask, [&](b2Fixture& fixture) {
        // Box2D's ray casts miss a shape that the ray starts inside, so the start is tested first.
        // Such a hit has distance 0 and a normal that points back along the ray.
        if (fixture.TestPoint(start)) {
            visit(RayHit{&ColliderOf(fixture), origin, -along, 0});
        } else if (b2RayCastOutput hit; fixture.RayCast(&hit, ray, 0)) {
            // The fraction is of the bounded length, not of maxDistance: 0.25 of a length of 20 is
            // 5.
            const float distance = hit.fraction * length;
            visit(RayHit{&ColliderOf(fixture), origin + along * distance, FromBox2D(hit.normal), distance});
        }
    });
}

} // namespace

void PhysicsSettings::Bind(Fields& fields)
{
    fields("gravity", m_Gravity);
    fields("ignore", m_Ignored);
    std::for_each(m_Ignored.begin(), m_Ignored.end(), RequireLayers);
}

void PhysicsSettings::SetGravity(Vec2 gravity)
{
    m_Gravity = gravity;
    PhysicsWorld::Get().ApplySettings();
}

void PhysicsSettings::SetLayersMeet(int layer, int other, bool meet)
{
    RequireLayers({layer, other});
    // A pair has no order, so both spellings go: if {3, 5} is stored, a call with 5 and 3 still
    // finds it. Erasing first also keeps a repeated call from storing it twice.
    std::erase(m_Ignored, LayerPair{layer, other});
    std::erase(m_Ignored, LayerPair{other, layer});
    if (!meet)
        m_Ignored.push_back({layer, other});
    PhysicsWorld::Get().ApplySettings();
}

void PhysicsSettings::Activated()
{
    PhysicsWorld::Get().m_Settings.push_back(this);
    PhysicsWorld::Get().ApplySettings();
}

void PhysicsSettings::Deactivated()
{
    // Wherever this was in the list, the last one left takes over, or the defaults if none is
    // left.
    std::erase(PhysicsWorld::Get().m_Settings, this);
    PhysicsWorld::Get().ApplySettings();
}

Collider* Physics::OverlapPoint(Vec2 point, LayerMask mask)
{
    // A ray of no length hits just the colliders that cover its start.
    const std::optional<RayHit> hit = Raycast(point, Vec2(0), 0, mask);
    return hit ? hit->collider : nullptr;
}

std::vector<Collider*> Physics::OverlapCircle(Vec2 center, float radius, LayerMask mask)
{
    std::vector<Collider*> found;
    if (!IsWithinReach(center))
        return found;
    b2CircleShape circle;
    circle.m_radius = Bounded(radius, 0);
    const b2Transform place(ToBox2D(center), b2Rot(0));
    b2AABB bounds;
    circle.ComputeAABB(&bounds, place, 0);

    PhysicsWorld::Get().ForEachFixture(mask, [&](b2Fixture& fixture) {
        if (b2TestOverlap(bounds, fixture.GetAABB(0)) &&
            b2TestOverlap(&circle, 0, fixture.GetShape(), 0, place, fixture.GetBody()->GetTransform()))
            found.push_back(&ColliderOf(fixture));
    });
    return found;
}

std::vector<RayHit> Physics::RaycastAll(Vec2 origin, Vec2 direction, float maxDistance, LayerMask mask)
{
    std::vector<RayHit> hits;
    ForEachHit(origin, direction, maxDistance, mask, [&](const RayHit& hit) {
        // upper_bound puts a hit behind those of equal distance, so ties stay in the order of the
        // walk.
        hits.insert(std::ranges::upper_bound(hits, hit.distance, {}, &RayHit::distance), hit);
    });
    return hits;
}

std::optional<RayHit> Physics::Raycast(Vec2 origin, Vec2 direction, float maxDistance, LayerMask mask)
{
    std::optional<RayHit> nearest;
    ForEachHit(origin, direction, maxDistance, mask, [&](const RayHit& hit) {
        if (!nearest || hit.distance < nearest->distance)
            nearest = hit;
    });
    return nearest;
}

std::optional<PickHit> Physics::Pick(const Ray& ray, float maxDistance, LayerMask mask)
{
    const Ray unit{ray.origin, Normalized(ray.direction)};
    std::optional<PickHit> nearest;
    for (const PickBox* box : PhysicsWorld::Get().PickBoxes()) {
        SceneObject& object = box->Object();
        if (!mask.Has(object.Layer()) || !object.IsActiveInScene())
            continue;
        const std::optional<float> distance = box->DistanceAlong(unit);
        if (distance && *distance <= maxDistance && (!nearest || *distance < nearest->distance))
            nearest = PickHit{&object, unit.origin + unit.direction * *distance, *distance};
    }
    return nearest;
}

} // namespace Engine
