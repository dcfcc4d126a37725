#pragma once

#include "Engine/Content/Fields.h"

namespace Engine {

/// Places its object's active children, at the end of every frame in which it is enabled.
class LayoutGroup : public Component {
public:
    void Bind(Fields& fields) override;

    /// The room that the children need.
    virtual Vec2 ContentSize() const = 0;
    /// Places them now, for code that needs their positions before the frame ends.
    virtual void Arrange() = 0;

    /// Where the children lie when there is room to spare: (0, 0) at the lower left, (1, 1) at the upper right.
    Vec2 align{0.5f};
    Vec2 padding{0}; // on each side

protected:
    Box InnerBounds() const;

private:
    void Activated() override { Arrange(); }
    void LateTick() override { Arrange(); }
};

/// From left to right.
class HorizontalLayout final : public LayoutGroup {
public:
    void Bind(Fields& fields) override;
    Vec2 ContentSize() const override;
    void Arrange() override;

    float spacing = 0;
    /// Gives each child the size that its picture, text or own layout prefers.
    bool controlChildSize = false;
    /// Shares out the spare width, and with `controlChildSize` gives each child the full height too.
    bool expandChildren = false;

private:
    Vec2 SizeOf(SceneObject& child) const;
};

/// In rows, from the upper left.
class GridLayout final : public LayoutGroup {
public:
    void Bind(Fields& fields) override;
    Vec2 ContentSize() const override;
    void Arrange() override;

    Vec2 cellSize{100};
    Vec2 spacing{0};
    int columns = 1;
};

/// Gives its object the size that its layout, picture or text prefers.
class SizeFitter final : public Component {
public:
    void Bind(Fields& fields) override;

    bool horizontal = true;
    bool vertical = false;

private:
    void Activated() override { LateTick(); }
    void LateTick() override;
};

} // namespace Engine
