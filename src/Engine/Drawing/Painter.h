#pragma once

#include "Engine/Drawing/Sprite.h"

#include <span>

namespace Engine {

struct Vertex {
    Vec3 position;
    Vec2 uv; // a fraction of the sprite, from its lower left corner
    Color color;
};

/// What a Graphic draws with. Positions are in its object's space, and the painter applies its colour and material.
class Painter {
public:
    /// Convex, with at most kMostCorners corners. A null sprite is plain white.
    virtual void Polygon(const Sprite* sprite, std::span<const Vertex> corners) = 0;
    static constexpr size_t kMostCorners = 64;

    /// From here on, this takes the place of the graphic's own colour.
    virtual void SetColor(Color color) = 0;
    /// From here on, the positions that this graphic gives are in the world.
    virtual void UseWorldSpace() = 0;

    /// The offsets, in the present space, that run one unit to the right and one unit up as the viewer sees it.
    struct Facing {
        Vec3 right, up, away;
    };
    virtual Facing ViewerAxes() const = 0;
    /// How many pixels one unit of the present space covers.
    virtual float PixelsPerUnit() const = 0;

    void Quad(const Sprite* sprite, const Box& area, const Box& uv = {{0, 0}, {1, 1}}, Color color = kWhite)
    {
        const Vertex corners[] = {{{area.min, 0}, uv.min, color},
                                  {{area.max.x, area.min.y, 0}, {uv.max.x, uv.min.y}, color},
                                  {{area.max, 0}, uv.max, color},
                                  {{area.min.x, area.max.y, 0}, {uv.min.x, uv.max.y}, color}};
        Polygon(sprite, corners);
    }

    /// Stretches the sprite over `area`, all but its border, which is drawn `borderScale` units to the pixel.
    void Sliced(const Sprite& sprite, const Box& area, float borderScale);

protected:
    ~Painter() = default;
};

} // namespace Engine
