#pragma once

#include "Engine/Drawing/Graphic.h"

namespace Engine {

/// A picture in the world, 100 of its pixels to the unit, held at its pivot and seen from both sides.
class SpriteRenderer final : public Graphic {
public:
    void Bind(Fields& fields) override;
    void Draw(Painter& painter) override;
    Box Bounds() const override;
    const Sprite* ShownSprite() const override { return sprite.get(); }

    SpritePtr sprite;
    /// In units, in place of the picture's own size. A picture with a border is sliced.
    std::optional<Vec2> size;
    bool flipX = false;
};

} // namespace Engine
