/*
 * Draws a sprite as a quad or, with a set size and a border, as slices, both within `Bounds`.
 */
#include "Engine/Drawing/SpriteRenderer.h"

#include "Engine/Drawing/Painter.h"

namespace Engine {

void SpriteRenderer::Bind(Fields& fields)
{
    Graphic::Bind(fields);
    fields("sprite", sprite);
    fields("size", size);
    fields("flipX", flipX);
}

Box SpriteRenderer::Bounds() const
{
    if (!sprite)
        return {};
    // Mirrors the pivot along x: 0.2 becomes 0.8 when flipped.
    const Vec2 pivot = glm::mix(sprite->Pivot(), 1.0f - sprite->Pivot(), glm::bvec2(flipX, false));
    return Box::AroundPivot(size.value_or(sprite->Size() / kPixelsPerUnit), pivot);
}

void SpriteRenderer::Draw(Painter& painter)
{
    if (!sprite)
        return;
    if (size && sprite->Border() != Vec4(0)) {
        painter.Sliced(*sprite, Bounds(), 1 / kPixelsPerUnit);
    } else {
        // Flipped, the corners are (1, 0) and (0, 1), so u runs backwards and v does not.
        const Vec2 flip(flipX, 0);
        painter.Quad(sprite.get(), Bounds(), {flip, 1.0f - flip});
    }
}

} // namespace Engine
