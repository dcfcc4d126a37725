#pragma once

#include "Engine/Drawing/Graphic.h"

#include <compare>

namespace Engine {

/// Everything that is drawn or can be pressed, from back to front.
class DrawList {
public:
    /// A place in the drawing order. A graphic outside any group is a group of its own.
    struct Rank {
        auto operator<=>(const Rank&) const = default;

        bool overScreen = false;
        int groupOrder = 0;
        float nearness = 0;
        int groupSequence = 0;
        int order = 0;
        int sequence = 0;
    };

    /// What an object inherits from the components on and above it.
    struct Scope {
        Color tint = kWhite;
        float zoom = 1; // on the screen, and then shifted
        Vec2 shift{0};
        bool blocksPointer = true;
        bool grouped = false;
        Rank group;
    };

    struct Item {
        Rank rank;
        SceneObject* object;
        Graphic* graphic; // null for the rectangle of something that is pressed
        size_t scope;
    };

    void Collect();
    const std::vector<Item>& Items() const { return m_Items; }
    const Scope& ScopeOf(const Item& item) const { return m_Scopes[item.scope]; }
    /// From the space that the scope's objects call the world to screen pixels.
    const Affine& WorldToScreen(const Scope& scope) const { return scope.group.overScreen ? kIdentity : m_Camera; }

    /// The frontmost object that stops the pointer there.
    SceneObject* HitTest(Vec2 pixel) const;

    // For `Component::Enlist`.
    void Add(SceneObject& object, Graphic* graphic);
    /// The scope of the object that is being enlisted, and of all below it.
    Scope& EditScope();
    void BeginGroup(const SceneObject& object, int order);

private:
    static inline const Affine kIdentity{1};

    void Visit(SceneObject& object, size_t inheritedScope);
    float Nearness(const SceneObject& object) const;

    std::vector<Item> m_Items;
    std::vector<Scope> m_Scopes;
    size_t m_Scope = 0;
    int m_Sequence = 0;
    Affine m_Camera{1};
};

Affine Compose(const Affine& outer, const Affine& inner);
/// The upright box around a transformed one.
Box Transformed(const Affine& transform, const Box& box);
/// The point of the plane z = 0 that `transform` puts at `pixel`; none if the plane is seen edge on.
std::optional<Vec2> Untransformed(const Affine& transform, Vec2 pixel);

} // namespace Engine
