#pragma once

#include "Games/PVE/ShuiGuoHeCheng/Center.h"

namespace Synthetic2048 {

/// A scripted player's aim, in canvas units: at a fruit of the same level if it can reach one, else at one that is
/// a little larger, and low rather than high.
inline float ChooseDrop(const ItemCtrl& waiting)
{
    constexpr float kStride = 24;
    const SceneObject& crate = *waiting.Object().Parent();
    const float radius = 100 * waiting.Scale;
    float best = 0, bestWorth = -INFINITY;
    for (float x = radius - 528; x <= 528 - radius; x += kStride) {
        // The fruit, or else the floor, that a drop from here meets first.
        float landing = crate.FindRect()->Bounds().min.y + radius;
        const ItemCtrl* met = nullptr;
        for (const SceneObject& other : crate.Children()) {
            const float reach = radius + 100 * other.LocalScale().x, aside = other.LocalPosition().x - x;
            if (&other == &waiting.Object() || std::abs(aside) >= reach)
                continue;
            if (const float y = other.LocalPosition().y + std::sqrt(reach * reach - aside * aside); y > landing) {
                landing = y;
                met = &other.Get<ItemCtrl>();
            }
        }
        const int larger = met ? met->lv - waiting.lv : 2;
        const float worth = (larger == 0 ? 2000 : larger < 0 ? -400 : 300 / larger) - landing;
        if (worth > bestWorth) {
            bestWorth = worth;
            best = x;
        }
    }
    return best;
}

} // namespace Synthetic2048
