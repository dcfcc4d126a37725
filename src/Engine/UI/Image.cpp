/*
 * Draws pictures in UI rectangles. Image::Draw works out the area, then picks one of four ways to
 * fill it: a sector, a rounded outline, a sliced picture or a plain quad. RawImage instead tiles
 * its picture across the rectangle, through a window that LateTick scrolls.
 */
#include "Engine/UI/Image.h"

#include "Engine/Core/Time.h"
#include "Engine/Drawing/Painter.h"

#include <cmath>

namespace Engine {
namespace {

constexpr Box kWholePicture{{0, 0}, {1, 1}};

Vertex VertexAt(const Box& area, Vec2 uv)
{
    return {{area.At(uv), 0}, uv, kWhite};
}

void DrawSector(Painter& painter, const Sprite* sprite, const Box& area, float degrees)
{
    // Dividing by the larger component pushes the ray out to the edge of the unit square. At 45
    // degrees (-0.71, 0.71) becomes (-0.5, 0.5), which is the corner (0, 1).
    const auto onEdge = [&](float angle) {
        const Vec2 ray = Rotated(Vec2(kUp), std::copysign(angle, degrees));
        return VertexAt(area, 0.5f + ray / (2 * glm::max(std::abs(ray.x), std::abs(ray.y))));
    };
    // An eighth of a turn at a time, so that no triangle spans a corner.
    for (float start = 0; start < std::abs(degrees); start += 45) {
        const Vertex corners[] = {VertexAt(area, Vec2(0.5f)), onEdge(start),
                                  onEdge(glm::min(start + 45, std::abs(degrees)))};
        painter.Polygon(sprite, corners);
    }
}

void DrawRounded(Painter& painter, const Sprite* sprite, const Box& area, float radius)
{
    constexpr int kPerCorner = 12;
    constexpr Vec2 kCorners[] = {{1, 1}, {0, 1}, {0, 0}, {1, 0}};
    // The radius as a share of each side, at most half so that opposite corners do not overlap.
    // Radius 30 on a 100 x 60 area gives (0.3, 0.5).
    const Vec2 reach = glm::min(radius / area.Size(), 0.5f);
    const Box centers{reach, 1.0f - reach};

    Vertex outline[4 * kPerCorner];
    for (int corner = 0; corner < 4; ++corner) {
        for (int i = 0; i < kPerCorner; ++i) {
            // Each corner sweeps a quarter turn, both ends included. The next corner starts in the
            // direction where this one stopped, and the straight side joins them.
            const Vec2 direction = Rotated(Vec2(kRight), 90.0f * (corner + i / (kPerCorner - 1.0f)));
            outline[corner * kPerCorner + i] = VertexAt(area, centers.At(kCorners[corner]) + direction * reach);
        }
    }
    painter.Polygon(sprite, outline);
}

} // namespace

void Image::Bind(Fields& fields)
{
    Widget::Bind(fields);
    fields("sprite", sprite);
    fields("fill", fill);
    fields("fillDirection", fillDirection);
    fields("preserveAspect", preserveAspect);
    fields("borderScale", borderScale);
    fields("cornerRadius", cornerRadius);
}

void Image::Created()
{
    const RectTransform* rect = Object().FindRect();
    // No size and no spread between the anchors means that the rectangle was left empty.
    if (!rect || (rect->SizeDelta() == Vec2(0) && rect->AnchorMin() == rect->AnchorMax()))
        SetNativeSize();
}

void Image::SetNativeSize()
{
    if (sprite)
        Object().Rect().SetSize(sprite->Size());
}

Box Image::Area() const
{
    const Box bounds = Bounds();
    if (!preserveAspect || !sprite)
        return bounds;
    // The smaller zoom fits the picture inside: a 50 x 50 sprite in 200 x 100 bounds is drawn 100
    // x 100, placed by the pivot.
    const Vec2 zoom = bounds.Size() / sprite->Size();
    return Box::AroundPivot(sprite->Size() * glm::min(zoom.x, zoom.y), Object().Rect().Pivot());
}

// Cuts the unfilled share off the side that is uncovered last; filling to the right at 0.25 takes
// 75 off the right of a 100 wide box. Draw cuts the picture's own box alike, so a plain picture is
// cropped, not squeezed.
Box Image::Filled(Box box) const
{
    const Vec2 hidden = box.Size() * (1 - glm::min(fill, 1.0f));
    switch (fillDirection) {
    case FillDirection::Left: box.min.x += hidden.x; break;
    case FillDirection::Up: box.max.y -= hidden.y; break;
    case FillDirection::Down: box.min.y += hidden.y; break;
    default: box.max.x -= hidden.x; break;
    }
    return box;
}

void Image::Draw(Painter& painter)
{
    const Box area = Area();
    if (fill <= 0 || area.Size().x <= 0 || area.Size().y <= 0)
        return;

    // Relies on the radial directions coming last in the enum. A partial radial fill takes
    // precedence over rounding and slicing.
    if (fill < 1 && fillDirection >= FillDirection::Clockwise)
        DrawSector(painter, sprite.get(), area, fill * (fillDirection == FillDirection::Clockwise ? -360.0f : 360.0f));
    else if (cornerRadius > 0)
        DrawRounded(painter, sprite.get(), Filled(area), cornerRadius);
    else if (sprite && sprite->Border() != Vec4(0) && borderScale > 0)
        painter.Sliced(*sprite, Filled(area), borderScale);
    else
        painter.Quad(sprite.get(), Filled(area), Filled(kWholePicture));
}

void RawImage::Bind(Fields& fields)
{
    Widget::Bind(fields);
    fields("sprite", sprite);
    fields("uvOffset", uvOffset);
    fields("uvSize", uvSize);
    fields("scroll", scroll);
}

void RawImage::LateTick()
{
    // Keeping only the fraction looks the same, as the picture repeats, and stops the offset from
    // growing until it loses precision.
    if (scroll != Vec2(0))
        uvOffset = glm::fract(uvOffset + scroll * Time::Delta());
}

// A picture on an atlas page cannot wrap around, so each repeat is a quad of its own.
void RawImage::Draw(Painter& painter)
{
    if (uvSize.x <= 0 || uvSize.y <= 0)
        return;

    const Box area = Bounds();
    // The window in units of whole pictures. Offset 0.75 and size 1 give 0.75 to 1.75: tile 0
    // covers the first quarter of the area with the picture's last quarter, and tile 1 covers the
    // rest.
    const Box window{glm::fract(uvOffset), glm::fract(uvOffset) + uvSize};
    for (Vec2 tile(0); tile.y < window.max.y; ++tile.y) {
        for (tile.x = 0; tile.x < window.max.x; ++tile.x) {
            const Box part{glm::max(tile, window.min), glm::min(tile + 1.0f, window.max)};
            painter.Quad(sprite.get(),
                         {area.At((part.min - window.min) / uvSize), area.At((part.max - window.min) / uvSize)},
                         {part.min - tile, part.max - tile});
        }
    }
}

} // namespace Engine
