#pragma once

#include "Engine/UI/Widget.h"

namespace Engine {

/// The way in which an image's `fill` uncovers it. The radial ways start at the top.
enum class FillDirection { Right, Left, Up, Down, Clockwise, Anticlockwise };

/// A picture in a rectangle, or a plain colour if it has none. A picture with a border is sliced.
class Image final : public Widget {
public:
    void Bind(Fields& fields) override;
    void Draw(Painter& painter) override;
    const Sprite* ShownSprite() const override { return sprite.get(); }
    Vec2 PreferredSize() const override { return sprite ? sprite->Size() : Vec2(0); }

    /// Gives the rectangle the picture's own size, as happens by itself to an image that is authored without one.
    void SetNativeSize();

    SpritePtr sprite;
    /// The share that is shown, 0 to 1. A sliced picture shrinks, and keeps its ends; any other is cut.
    float fill = 1;
    FillDirection fillDirection = FillDirection::Right;
    bool preserveAspect = false;
    /// How large the border of a sliced picture is drawn; 0 stretches the picture whole.
    float borderScale = 1;
    /// Rounds the corners of a picture that came square, such as a downloaded head. The cut is not smoothed, so a
    /// frame should lie over it.
    float cornerRadius = 0;

private:
    void Created() override;
    Box Area() const;
    Box Filled(Box box) const;
};

/// A picture that repeats. The rectangle is a window on it, measured in whole pictures, which `scroll` moves.
class RawImage final : public Widget {
public:
    void Bind(Fields& fields) override;
    void Draw(Painter& painter) override;
    const Sprite* ShownSprite() const override { return sprite.get(); }
    Vec2 PreferredSize() const override { return sprite ? sprite->Size() * uvSize : Vec2(0); }

    SpritePtr sprite;
    Vec2 uvOffset{0};
    Vec2 uvSize{1};
    Vec2 scroll{0}; // pictures per game second

private:
    void LateTick() override;
};

} // namespace Engine
