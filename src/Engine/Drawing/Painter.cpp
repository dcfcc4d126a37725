/*
 * Draws a sprite as up to nine quads, so that its borders keep their scale while the middle
 * stretches.
 */
#include "Engine/Drawing/Painter.h"

namespace Engine {

void Painter::Sliced(const Sprite& sprite, const Box& area, float borderScale)
{
    const Vec2 lower{sprite.Border().x, sprite.Border().y};
    const Vec2 upper{sprite.Border().z, sprite.Border().w};
    // Where the area is too small for both borders, they shrink and meet.
    const Vec2 scale = glm::clamp(area.Size() / glm::max(lower + upper, Vec2(1e-3f)), 0.0f, borderScale);

    // With borders of 10 and a scale of 1, an area 12 wide shrinks them by 0.6 and is cut at 0, 6,
    // 6 and 12; the empty middle is skipped.
    const Vec2 cuts[] = {area.min, area.min + lower * scale, area.max - upper * scale, area.max};
    const Vec2 uvCuts[] = {Vec2(0), lower / sprite.Size(), 1.0f - upper / sprite.Size(), Vec2(1)};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            if (cuts[x].x < cuts[x + 1].x && cuts[y].y < cuts[y + 1].y) {
                Quad(&sprite, {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
                     {{uvCuts[x].x, uvCuts[y].y}, {uvCuts[x + 1].x, uvCuts[y + 1].y}});
            }
        }
    }
}

} // namespace Engine
