#pragma once

#include "Engine/Content/Fields.h"

class b2Fixture;

namespace Engine {

class Body;
struct Outline;

/// A shape in the xy plane that follows its object's position, angle, scale and layer. Scaled to nothing, it meets
/// nothing. It is a part of the nearest Body at or above it; without one, only its transform moves it.
///
/// Contacts go to the components of its object and of its Body's. A contact that ends because either party is
/// switched off, pooled or destroyed ends in silence.
class Collider : public Component {
public:
    void Bind(Fields& fields) override;

    /// A trigger stops nothing. Both parties of its contacts get the `Trigger...` hooks, not the `Collision...` ones.
    void SetTrigger(bool trigger) { Change(m_Trigger, trigger); }
    void SetOffset(Vec2 offset) { Change(m_Offset, offset); }
    // These two hold for contacts that begin later.
    void SetFriction(float friction) { Change(m_Friction, friction); }
    /// The share of its speed that a body keeps on the rebound.
    void SetBounce(float bounce) { Change(m_Bounce, bounce); }

protected:
    template <class T>
    void Change(T& setting, T value)
    {
        setting = std::move(value);
        m_Changed = true;
    }

private:
    friend class Body;
    friend class PhysicsWorld;

    /// In the object's space, without the offset.
    virtual Outline LocalOutline() const = 0;

    void Activated() final;
    void Deactivated() final;

    void FollowObject()
    {
        if (m_Changed || m_PoseVersion != Object().PoseVersion() || m_Layer != Object().Layer() || m_Life.IsOver())
            Update();
    }
    void Update();
    Outline OutlineOn(const Body* body) const;
    void Join(Body* body, const Outline& outline);
    void Leave();

    b2Fixture* m_Fixture = nullptr;
    Body* m_Body = nullptr; // that holds the fixture; without one, the fixture has a Box2D body to itself
    Watch m_Life;           // the life whose contacts the fixture has
    uint32_t m_PoseVersion = 0;
    uint32_t m_Departures = 0; // contacts that were noted before the last one are void
    int m_Layer = 0;
    bool m_Changed = true;
    bool m_HasExtent = false;
    size_t m_Slot = 0; // in the PhysicsWorld's list

    bool m_Trigger = false;
    Vec2 m_Offset{0};
    float m_Friction = 0.4f;
    float m_Bounce = 0;
};

/// Stays round: it takes the larger of its object's two scales.
class CircleCollider final : public Collider {
public:
    void Bind(Fields& fields) override;

    float Radius() const { return m_Radius; }
    void SetRadius(float radius) { Change(m_Radius, radius); }

private:
    Outline LocalOutline() const override;

    float m_Radius = 0.5f;
};

/// Centred on its object. If it is given no size, it covers the object's rectangle, or else one square unit.
class BoxCollider final : public Collider {
public:
    void Bind(Fields& fields) override;

    Vec2 Size() const { return Bounds().Size(); }
    void SetSize(std::optional<Vec2> size) { Change(m_Size, size); }

private:
    Box Bounds() const;
    Outline LocalOutline() const override;

    std::optional<Vec2> m_Size;
};

/// Three to eight corners of a convex shape, in either direction. Any other shape takes several colliders.
class PolygonCollider final : public Collider {
public:
    void Bind(Fields& fields) override;

private:
    Outline LocalOutline() const override;

    std::vector<Vec2> m_Points;
};

} // namespace Engine
