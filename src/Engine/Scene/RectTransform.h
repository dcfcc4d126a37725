#pragma once

#include "Engine/Core/Math.h"

namespace Engine {

class SceneObject;

/// The rectangle of a UI object. Its anchors are fractions of the parent's rectangle, and it follows them when the
/// parent is resized. The object's position is the position of the pivot.
class RectTransform {
public:
    explicit RectTransform(SceneObject& object);

    Vec2 AnchorMin() const { return m_AnchorMin; }
    Vec2 AnchorMax() const { return m_AnchorMax; }
    Vec2 Pivot() const { return m_Pivot; }
    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    /// What the size adds to the span of the anchors: the size itself where they coincide.
    Vec2 SizeDelta() const { return m_SizeDelta; }
    Vec2 Size() const { return m_Size; }
    /// In the object's own space.
    Box Bounds() const { return Box::AroundPivot(m_Size, m_Pivot); }

    // These two keep the anchored position and the size delta.
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);

    void SetAnchoredPosition(Vec2 position);
    void SetSizeDelta(Vec2 sizeDelta);
    void SetSize(Vec2 size);

private:
    friend class SceneObject;
    void FollowAnchors();

    SceneObject& m_Object;
    Vec2 m_AnchorMin{0.5f}, m_AnchorMax{0.5f}, m_Pivot{0.5f};
    Vec2 m_SizeDelta{100};
    Vec2 m_Size{100};
    Vec2 m_AnchorPoint{0}; // in the parent's space: where an anchored position of zero lies
};

} // namespace Engine
