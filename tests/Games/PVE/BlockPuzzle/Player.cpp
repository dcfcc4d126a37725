/*
 * Chooses a move by trying every piece in the tray at every cell and rating the places where it
 * fits. MakeMove asks the board for the cells a piece would cover, lets Merit rate them and has
 * the stage drag the best choice there. Both playing styles use the same rating, one with its sign
 * turned.
 */
#include "Player.h"

namespace BlockPuzzle {

bool Player::MakeMove()
{
    struct Choice {
        int merit, slot;
        Spot spot;
    };
    std::optional<Choice> best;
    BlockManager& board = PuzzleStage::Board();
    for (int slot = 0; slot < 3; ++slot) {
        const Block* piece = PuzzleStage::Tray().PieceIn(slot);
        if (!piece)
            continue;
        for (const BlockData& anchor : board.BlockList) {
            const BlockManager::Cells cells = board.Footprint(&anchor, piece->ObjectDetails.objectBlocksids);
            if (cells.empty())
                continue;
            // Only a higher merit replaces the best, so the first of equals wins and the same
            // position leads to the same move.
            if (const int merit = m_Style == Style::Careful ? Merit(cells) : -Merit(cells);
                !best || merit > best->merit)
                best = {merit, slot, {anchor.rowId, anchor.columnId}};
        }
    }
    if (best)
        m_Stage.Move(best->slot, best->spot);
    return best.has_value();
}

int Player::Merit(const BlockManager::Cells& cells) const
{
    constexpr Spot kNeighbours[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}, {1, 1}, {-1, -1}}; // the last two of a hexagon
    constexpr int kWorthOfALine = 10;
    BlockManager& board = PuzzleStage::Board();

    int touches = 0;
    for (const BlockData* cell : cells) {
        for (const auto [row, column] : std::span(kNeighbours, PuzzleStage::Game().FourorSix ? 4 : 6)) {
            const BlockData* neighbour = board.Find(cell->rowId + row, cell->columnId + column);
            // A neighbour off the board counts as filled, so edges and corners are snug. The
            // piece's own cells are still open here and add nothing.
            touches += !neighbour || neighbour->isFilled;
        }
    }
    // Fills the cells for a moment so that the board counts lines as if the piece lay there. They
    // were open before, so setting them to false restores the board.
    for (BlockData* cell : cells)
        cell->isFilled = true;
    const size_t lines = board.CompleteRows().size() + board.CompleteColumns().size();
    for (BlockData* cell : cells)
        cell->isFilled = false;
    // A dot that closes the corner of a nearly full row and column touches 4 and completes 2
    // lines: 4 + 20 = 24.
    return touches + kWorthOfALine * static_cast<int>(lines);
}

} // namespace BlockPuzzle
