#pragma once

#include "Engine/Physics/Body.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PickBox.h"

#include <array>

namespace Engine {

/// A set of the layers 0 to 31.
struct LayerMask {
    template <std::same_as<int>... Layers>
    static constexpr LayerMask Of(Layers... layers)
    {
        return {(0u | ... | (1u << layers))};
    }
    constexpr bool Has(int layer) const { return bits >> layer & 1; }

    uint32_t bits = 0;
};

inline constexpr LayerMask kAllLayers{~0u};
inline constexpr Vec2 kDefaultGravity{0, -9.81f};

/// A scene's own physics, in force while this is live. Of several, the one that became live last holds.
class PhysicsSettings final : public Component {
public:
    void Bind(Fields& fields) override;

    /// World units a second squared.
    void SetGravity(Vec2 gravity);
    /// Says whether colliders on these two layers have contacts. All do, unless told otherwise.
    void SetLayersMeet(int layer, int other, bool meet);

private:
    friend class PhysicsWorld;
    using LayerPair = std::array<int, 2>;

    void Activated() override;
    void Deactivated() override;

    Vec2 m_Gravity = kDefaultGravity;
    std::vector<LayerPair> m_Ignored;
};

struct RayHit {
    Collider* collider = nullptr;
    Vec2 point{0}, normal{0};
    float distance = 0;
};

struct PickHit {
    SceneObject* object = nullptr;
    Vec3 point{0};
    float distance = 0;
};

/// Queries see triggers too, and see everything where it is now, not where the last step left it. What they answer
/// is good for the frame. Colliders come in the order in which they became live, unless distance decides.
namespace Physics {

/// The first collider that covers the point, or null.
Collider* OverlapPoint(Vec2 point, LayerMask mask = kAllLayers);
/// All colliders that reach into the circle.
std::vector<Collider*> OverlapCircle(Vec2 center, float radius, LayerMask mask = kAllLayers);

/// Nearest first. A collider that covers the origin is hit at distance 0, even by a ray without a direction.
std::vector<RayHit> RaycastAll(Vec2 origin, Vec2 direction, float maxDistance = INFINITY, LayerMask mask = kAllLayers);
std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float maxDistance = INFINITY, LayerMask mask = kAllLayers);

/// The nearest PickBox on the ray.
std::optional<PickHit> Pick(const Ray& ray, float maxDistance = INFINITY, LayerMask mask = kAllLayers);

} // namespace Physics
} // namespace Engine
