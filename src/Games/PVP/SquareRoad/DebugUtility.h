#pragma once

#include "Engine/Core/Math.h"

#include <array>

namespace BrenkoGameSDK::Games::SquareRoad::DebugUtility {

/// A plain colour for each colour of piece, to draw marks with while debugging.
constexpr Engine::Color GetActorColor(int actorColor)
{
    constexpr std::array kRgb{0xff0000u, 0xffff00u, 0x00ff00u, 0x0000ffu};
    return Engine::Color::Hex(kRgb.at(actorColor));
}

} // namespace BrenkoGameSDK::Games::SquareRoad::DebugUtility
