/*
 * Lays out the board's cells from one template, row by row from the top, and names each after its
 * row and column, since the board finds a cell by its object's name. Square and hexagon boards
 * share one loop and differ only in where a row begins.
 */
#include "Games/PVE/BlockPuzzle/Board/CreateMap.h"

#include "Engine/Content/Instantiate.h"
#include "Games/PVE/BlockPuzzle/Shell/ExtentionMethods.h"

#include <fmt/core.h>

namespace BlockPuzzle {

using namespace Engine;

std::string CellName(int row, int column)
{
    return fmt::format("Block_{}_{}", row, column);
}

void CreateMap::Bind(Fields& fields)
{
    fields("lattice", m_Lattice);
    fields("RowCount", RowCount);
    fields("FirstPiecesv3", FirstPiecesv3);
    fields("FirstObject", FirstObject);
    fields("RowSpacing", RowSpacing);
    fields("ColumnSpacing", ColumnSpacing);
}

// Adds cells to those already listed, so a board that is to be laid out again needs Clear first.
void CreateMap::ResetBoard()
{
    const int rows = static_cast<int>(RowCount.size());
    const bool hexagon = m_Lattice == Lattice::Hexagon;
    for (int row = 0; row < rows; ++row) {
        // A hexagon widens down to its middle row. Below that, its rows begin further right and in later columns.
        const int firstColumn = hexagon ? std::max(row - rows / 2, 0) : 0;
        // With five rows, row 1 starts at column 0 and lies one half cell left. Row 3 starts at
        // column 3 - 2 = 1, and 2 * 1 - 3 = -1 shifts it equally. Row 4 is back at 0.
        const int halfCellsRight = hexagon ? 2 * firstColumn - row : 0;
        for (int k = 0; k < RowCount[row]; ++k) {
            SceneObject& cell = Instantiate(FirstObject, Object());
            const float indent = halfCellsRight * cell.Rect().Size().x / 2;
            cell.SetName(CellName(row, firstColumn + k));
            cell.SetLocalPosition(FirstPiecesv3 + Vec3(indent + ColumnSpacing * k, -RowSpacing * row, 0));
            cell.SetActive(true);
            All.push_back(cell);
        }
    }
}

void CreateMap::Clear()
{
    // The list is emptied before the walk, and cells that are already gone are skipped.
    for (const Ref<SceneObject>& cell : std::exchange(All, {})) {
        if (cell)
            Discard(cell);
    }
}

} // namespace BlockPuzzle
