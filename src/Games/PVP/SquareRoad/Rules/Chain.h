#pragma once

#include "Games/PVP/SquareRoad/Rules/Board.h"

namespace BrenkoGameSDK::Games::SquareRoad {

inline constexpr size_t kShortestChain = 3;

/// Whether a player may add that cell: any of the mover's half to begin with, and then the neighbours of the last
/// cell there, diagonal ones too, that have its colour and are not in the chain yet.
bool CanExtend(const Board& board, Faction mover, const Chain& chain, int index);

/// Every chain of up to `longest` cells that the mover could enter.
std::vector<Chain> LegalChains(const Board& board, Faction mover, size_t longest);

} // namespace BrenkoGameSDK::Games::SquareRoad
