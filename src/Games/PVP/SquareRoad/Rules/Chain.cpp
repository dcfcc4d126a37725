/*
 * Holds the rule for adding one cell to a chain, and builds all chains up to a length by applying
 * it again and again.
 */
#include "Games/PVP/SquareRoad/Rules/Chain.h"

#include <algorithm>
#include <cstdlib>

namespace BrenkoGameSDK::Games::SquareRoad {

bool CanExtend(const Board& board, Faction mover, const Chain& chain, int index)
{
    const Grid& grid = board.Shape();
    if (grid.SideOf(index) != mover)
        return false;
    if (chain.empty())
        return true;
    const int last = chain.back();
    // Colours are compared only for neighbours, and an empty cell among them throws.
    return std::abs(grid.X(index) - grid.X(last)) <= 1 && std::abs(grid.Y(index) - grid.Y(last)) <= 1 &&
           board[index].value().color == board[last].value().color && std::ranges::count(chain, index) == 0;
}

std::vector<Chain> LegalChains(const Board& board, Faction mover, size_t longest)
{
    std::vector<Chain> chains(1);
    // The list grows as it is read, so lengths do not fall along it and the first chain of full
    // length can end the loop.
    for (size_t i = 0; i < chains.size() && chains[i].size() < longest; ++i) {
        // A copy, since adding to the list may move its elements.
        const Chain stem = chains[i];
        for (int index = 0; index < board.Shape().CellCount(); ++index) {
            if (CanExtend(board, mover, stem, index))
                chains.emplace_back(stem).push_back(index);
        }
    }
    std::erase_if(chains, [](const Chain& chain) { return chain.size() < kShortestChain; });
    return chains;
}

} // namespace BrenkoGameSDK::Games::SquareRoad
