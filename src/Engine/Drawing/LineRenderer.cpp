/*
 * Draws a line as one flat quad per pair of neighbouring points, each turned towards the viewer.
 * Without a picture, it stretches the middle of a disc along the pieces and puts half discs at
 * their ends.
 */
#include "Engine/Drawing/LineRenderer.h"

#include "Engine/Content/Resources.h"
#include "Engine/Drawing/Painter.h"

namespace Engine {
namespace {

/// One end of a piece of the band.
struct Cut {
    Vec3 center;
    // Place along the picture, from 0 at its left to 1 at its right.
    float u;
    Color color;
};

void DrawPiece(Painter& painter, const Sprite* sprite, const Cut& from, const Cut& to, Vec3 side)
{
    const Vertex corners[] = {{from.center - side, {from.u, 0}, from.color},
                              {to.center - side, {to.u, 0}, to.color},
                              {to.center + side, {to.u, 1}, to.color},
                              {from.center + side, {from.u, 1}, from.color}};
    painter.Polygon(sprite, corners);
}

} // namespace

void LineRenderer::Bind(Fields& fields)
{
    Graphic::Bind(fields);
    fields("points", points);
    fields("worldSpace", worldSpace);
    fields("width", width);
    fields("startColor", startColor);
    fields("endColor", endColor);
    fields("sprite", sprite);
}

void LineRenderer::Created()
{
    m_Disc = Resources::LoadSprite("Engine/Disc");
}

void LineRenderer::Draw(Painter& painter)
{
    // Must come before ViewerAxes, which answers in the present space.
    if (worldSpace)
        painter.UseWorldSpace();
    const Vec3 away = painter.ViewerAxes().away;
    const auto cutAt = [&](size_t i) {
        // Counts points, not length: the second of five is at 0.25. The loop needs two points, so
        // the divisor is not zero there.
        const float share = static_cast<float>(i) / static_cast<float>(points.size() - 1);
        return Cut{points[i], sprite ? share : 0.5f, Lerp(startColor, endColor, share)};
    };

    for (size_t i = 1; i < points.size(); ++i) {
        const Cut from = cutAt(i - 1), to = cutAt(i);
        const Vec3 side = Normalized(glm::cross(away, to.center - from.center)) * (width / 2);
        DrawPiece(painter, sprite ? sprite.get() : m_Disc.get(), from, to, side);
        if (sprite)
            continue;

        // The halves of the disc round the ends, and so the joints too.
        const Vec3 ahead = glm::cross(side, away);
        DrawPiece(painter, m_Disc.get(), to, {to.center + ahead, 1, to.color}, side);
        // Later pieces start where the previous one has already put its rounded end.
        if (i == 1)
            DrawPiece(painter, m_Disc.get(), {from.center - ahead, 0, from.color}, from, side);
    }
}

} // namespace Engine
