/*
 * Draws one sprite repeatedly around its pivot and reports a box that holds all the copies.
 * PictureArea reads the sprite without a check, so both callers return first when there is none.
 */
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/Rosette.h"

#include "Engine/Drawing/Painter.h"

namespace KillVirus {

using namespace Engine;

void Rosette::Bind(Fields& fields)
{
    Graphic::Bind(fields);
    fields("sprite", sprite);
    fields("count", count);
    fields("mirrored", mirrored);
}

void Rosette::Draw(Painter& painter)
{
    if (!sprite)
        return;

    const Box area = PictureArea();
    const auto drawAlong = [&](Vec2 right, Vec2 up) {
        const auto corner = [&](Vec2 uv) {
            const Vec2 point = area.At(uv);
            return Vertex{{point.x * right + point.y * up, 0}, uv, kWhite};
        };
        painter.Polygon(sprite.get(), std::array{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
    };
    for (int i = 0; i < count; ++i) {
        // A count of 4 gives turns of 0, 90, 180 and 270 degrees; a count of 0 draws nothing.
        const Vec2 right = Rotated(Vec2(kRight), 360.0f * i / count);
        const Vec2 up{-right.y, right.x};
        drawAlong(right, up);
        // Negating only the right axis flips the copy across its own up axis.
        if (mirrored)
            drawAlong(-right, up);
    }
}

Box Rosette::Bounds() const
{
    if (!sprite)
        return {};
    const Box area = PictureArea();
    // The farthest corner sets the reach at any turn. An area from (-1, 0) to (1, 3) reaches about
    // 3.16 every way.
    const Vec2 reach(glm::length(glm::max(-area.min, area.max)));
    return {-reach, reach};
}

Box Rosette::PictureArea() const
{
    return Box::AroundPivot(sprite->Size() / kPixelsPerUnit, sprite->Pivot());
}

} // namespace KillVirus
