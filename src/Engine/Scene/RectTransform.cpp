/*
 * Lays out UI rectangles. Changes to the anchors, pivot or size go through FollowAnchors, which
 * places the anchors in the parent's bounds and derives the anchor point and size from them.
 * Children with rectangles then do the same.
 */
#include "Engine/Scene/RectTransform.h"

#include "Engine/Scene/SceneObject.h"

namespace Engine {
namespace {

Box ParentBounds(const SceneObject& object)
{
    SceneObject* parent = object.Parent();
    return parent && parent->HasRect() ? parent->Rect().Bounds() : Box{};
}

} // namespace

RectTransform::RectTransform(SceneObject& object) : m_Object(object), m_AnchorPoint(ParentBounds(object).Center()) {}

Vec2 RectTransform::AnchoredPosition() const
{
    return Vec2(m_Object.LocalPosition()) - m_AnchorPoint;
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max)
{
    m_AnchorMin = min;
    m_AnchorMax = max;
    FollowAnchors();
}

void RectTransform::SetPivot(Vec2 pivot)
{
    m_Pivot = pivot;
    FollowAnchors();
}

void RectTransform::SetAnchoredPosition(Vec2 position)
{
    m_Object.SetLocalPosition({m_AnchorPoint + position, m_Object.LocalPosition().z});
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta)
{
    if (sizeDelta == m_SizeDelta)
        return;
    m_SizeDelta = sizeDelta;
    FollowAnchors();
}

void RectTransform::SetSize(Vec2 size)
{
    // With a parent 400 wide and anchors at 0.25 and 0.75, the span is 200, so a size of 300
    // becomes a delta of 100.
    SetSizeDelta(size - ParentBounds(m_Object).Size() * (m_AnchorMax - m_AnchorMin));
}

void RectTransform::FollowAnchors()
{
    const Box parent = ParentBounds(m_Object);
    const Box anchors{parent.At(m_AnchorMin), parent.At(m_AnchorMax)};
    // Measured from the old anchor point, so it must be read before that moves.
    const Vec2 position = AnchoredPosition();
    m_AnchorPoint = anchors.At(m_Pivot);
    m_Size = anchors.Size() + m_SizeDelta;
    SetAnchoredPosition(position);

    for (SceneObject& child : m_Object.Children()) {
        if (child.HasRect())
            child.Rect().FollowAnchors();
    }
}

} // namespace Engine
