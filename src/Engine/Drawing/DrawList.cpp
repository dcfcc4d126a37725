/*
 * Flattens the scene tree into items sorted from back to front, and finds the one under the
 * pointer. Collect walks the tree; at each object the components' Enlist calls add items or change
 * the scope, and only afterwards does Visit rank that object's items. Scopes are kept by index,
 * since their vector grows during the walk. HitTest reads the sorted list from its end, so Collect
 * has to run first.
 */
#include "Engine/Drawing/DrawList.h"

#include "Engine/Drawing/Camera.h"
#include "Engine/Drawing/Groups.h"
#include "Engine/Scene/World.h"

#include <algorithm>
#include <cmath>

namespace Engine {

Affine Compose(const Affine& outer, const Affine& inner)
{
    // Directions only turn; the origin in column 3 also takes the outer shift.
    const auto turned = [&](Vec3 v) { return outer[0] * v.x + outer[1] * v.y + outer[2] * v.z; };
    return {turned(inner[0]), turned(inner[1]), turned(inner[2]), turned(inner[3]) + outer[3]};
}

Box Transformed(const Affine& transform, const Box& box)
{
    const Vec2 center = transform * Vec4(box.Center(), 0, 1);
    // Half the extent on each axis: a 2 by 2 box turned by 45 degrees reaches (1.41 + 1.41) / 2 =
    // 1.41.
    const Vec2 reach = (glm::abs(transform[0] * box.Size().x) + glm::abs(transform[1] * box.Size().y)) / 2.0f;
    return {center - reach, center + reach};
}

std::optional<Vec2> Untransformed(const Affine& transform, Vec2 pixel)
{
    const glm::mat2 axes{Vec2(transform[0]), Vec2(transform[1])};
    if (glm::determinant(axes) == 0)
        return std::nullopt;
    return glm::inverse(axes) * (pixel - Vec2(transform[3]));
}

void DrawList::Collect()
{
    m_Items.clear();
    m_Scopes.assign(1, {});
    m_Sequence = 0;
    // Without a main camera the zero matrix flattens the world, so Untransformed finds no point
    // there.
    m_Camera = Camera::FindMain() ? Camera::Main().WorldToScreenMatrix() : Affine(0);
    for (SceneObject& root : World::Get().Roots())
        Visit(root, 0);

    const auto behind = [](const Item& a, const Item& b) { return a.rank < b.rank; };
    // Sequence numbers differ between items, so ranks cannot tie and an unstable sort will do.
    if (!std::is_sorted(m_Items.begin(), m_Items.end(), behind))
        std::sort(m_Items.begin(), m_Items.end(), behind);
}

void DrawList::Visit(SceneObject& object, size_t inheritedScope)
{
    if (!object.IsActiveInScene())
        return;

    // From here to the end the items are this object's own, because its children are visited last.
    const size_t first = m_Items.size();
    m_Scope = inheritedScope;
    for (Component& component : object.Components()) {
        if (component.IsLive())
            Guarded(object, [&] { component.Enlist(*this); });
    }

    // Ranked only now, since a group may stand after a graphic among the object's components.
    const size_t scope = m_Scope;
    for (Item& item : std::span(m_Items).subspan(first)) {
        const int order = item.graphic ? item.graphic->order : 0;
        item.scope = scope;
        item.rank =
            m_Scopes[scope].grouped ? m_Scopes[scope].group : Rank{false, order, Nearness(object), ++m_Sequence};
        // In a group whose nested group added 2, a graphic of order 3 gets 5.
        item.rank.order += order;
        item.rank.sequence = ++m_Sequence;
    }
    for (SceneObject& child : object.Children())
        Visit(child, scope);
}

float DrawList::Nearness(const SceneObject& object) const
{
    // The camera's shift is left out, since it would add the same amount to each depth.
    const float depth = glm::dot(Vec3(m_Camera[0].z, m_Camera[1].z, m_Camera[2].z), object.Position());
    return std::isnan(depth) ? 0 : -depth; // NaN has no order, and would lead the sort astray
}

void DrawList::Add(SceneObject& object, Graphic* graphic)
{
    m_Items.push_back({{}, &object, graphic, 0});
}

DrawList::Scope& DrawList::EditScope()
{
    // Works on a copy, so parents and siblings keep theirs. The next call may invalidate the
    // returned reference.
    m_Scopes.push_back(m_Scopes[m_Scope]);
    m_Scope = m_Scopes.size() - 1;
    return m_Scopes.back();
}

void DrawList::BeginGroup(const SceneObject& object, int order)
{
    Scope& scope = EditScope();
    scope.grouped = true;
    scope.group = {scope.group.overScreen, order, scope.group.overScreen ? 0 : Nearness(object), ++m_Sequence};
}

SceneObject* DrawList::HitTest(Vec2 pixel) const
{
    for (auto item = m_Items.rbegin(); item != m_Items.rend(); ++item) {
        const Scope& scope = ScopeOf(*item);
        if (!scope.blocksPointer || (item->graphic && !item->graphic->BlocksPointer()))
            continue;
        const auto point = Untransformed(Compose(WorldToScreen(scope), item->object->LocalToWorld()), pixel);
        if (point && item->object->Rect().Bounds().Contains(*point))
            return item->object;
    }
    return nullptr;
}

void Graphic::Enlist(DrawList& list)
{
    list.Add(Object(), this);
}

void CanvasGroup::Enlist(DrawList& list)
{
    DrawList::Scope& scope = list.EditScope();
    // Nested fades multiply: 0.5 inside 0.5 gives 0.25.
    scope.tint.a *= alpha;
    scope.blocksPointer &= blocksPointer;
}

void SortingGroup::Enlist(DrawList& list)
{
    if (DrawList::Scope& scope = list.EditScope(); scope.grouped)
        scope.group.order += order;
    else
        list.BeginGroup(Object(), order);
}

} // namespace Engine
