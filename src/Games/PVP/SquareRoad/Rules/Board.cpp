/*
 * Keeps the pieces and changes them by merging a chain or dropping columns. Merge leaves gaps and
 * Drop closes them. Colours are drawn in cell order at construction, and later one for each new
 * square, column by column.
 */
#include "Games/PVP/SquareRoad/Rules/Board.h"

#include <algorithm>
#include <utility>

namespace BrenkoGameSDK::Games::SquareRoad {

Board::Board(const MatchSetting& setting, ColorSource nextColor)
    : m_Grid{setting.GridFactionXCount, setting.GridFactionYCount},
      m_NextColor(std::move(nextColor)),
      m_Cells(m_Grid.CellCount())
{
    for (std::optional<Piece>& cell : m_Cells)
        cell = Piece{m_NextColor()};
}

bool Board::CanPlay(const Chain& chain) const
{
    std::vector<bool> seen(m_Cells.size());
    for (const int index : chain) {
        // The range is tested first, so that seen is not read outside its bounds.
        if (index < 0 || index >= m_Grid.CellCount() || seen[index])
            return false;
        seen[index] = true;
    }
    return true;
}

void Board::Merge(const Chain& chain)
{
    if (chain.empty())
        return;
    // Starts at power 0, because the loop adds the last cell's own power as well: three squares of
    // 1 make a soldier of 3. An empty cell in the chain throws.
    Piece soldier{(*this)[chain.back()].value().color, 0, ActorType::Soldier};
    for (const int index : chain)
        soldier.power += std::exchange((*this)[index], std::nullopt).value().power;
    (*this)[chain.back()] = soldier;
}

std::vector<Slide> Board::Drop(Faction mover)
{
    // A depth counts rows from the mover's back row.
    const int rows = m_Grid.Rows();
    // With 8 rows, depth 0 is row 0 for Home and row 7 for Away.
    const auto rowAt = [&](int depth) { return mover == Faction::Home ? depth : rows - 1 - depth; };

    std::vector<Slide> slides;
    for (int x = 0; x < m_Grid.columns; ++x) {
        const auto cellAt = [&](int depth) -> auto& { return m_Cells[m_Grid.Index(x, rowAt(depth))]; };
        // Depths past the last row stand for new squares. If only row 2 is empty for Home, rows 3
        // to 7 move down by one and a new square slides from row 8 to 7.
        for (int depth = 0, filled = 0; filled < rows; ++depth) {
            const auto piece = depth < rows ? std::exchange(cellAt(depth), std::nullopt) : Piece{m_NextColor()};
            if (!piece)
                continue;
            if (depth != filled)
                slides.push_back({x, rowAt(depth), rowAt(filled)});
            cellAt(filled++) = piece;
        }
    }
    return slides;
}

} // namespace BrenkoGameSDK::Games::SquareRoad
