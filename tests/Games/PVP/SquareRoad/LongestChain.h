#pragma once

#include "Games/PVP/SquareRoad/Rules/Chain.h"

#include <algorithm>

namespace BrenkoGameSDK::Games::SquareRoad {

/// How the tests' player moves. Empty if there is no chain to be had.
inline Chain LongestChain(const Board& board, Faction mover)
{
    constexpr size_t kFarthestSight = 6;
    const std::vector<Chain> chains = LegalChains(board, mover, kFarthestSight);
    return chains.empty() ? Chain() : std::ranges::max(chains, {}, &Chain::size);
}

} // namespace BrenkoGameSDK::Games::SquareRoad
