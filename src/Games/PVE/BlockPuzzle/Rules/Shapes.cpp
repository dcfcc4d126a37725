/*
 * Reads drawn pieces and works out their orientations. Each result passes through Anchored, which
 * gives equal shapes equal lists, and Orientations relies on that to notice repeats.
 */
#include "Games/PVE/BlockPuzzle/Rules/Shapes.h"

#include <algorithm>
#include <stdexcept>

namespace BlockPuzzle {
namespace {

Shape Anchored(Shape shape)
{
    std::sort(shape.begin(), shape.end());
    // A copy, because the loop changes the first cell too. Later cells may get negative columns
    // when they lie left of the anchor.
    const BlockShapeDetails anchor = shape.front();
    for (auto& [row, column] : shape) {
        row -= anchor.rowID;
        column -= anchor.columnId;
    }
    return shape;
}

/// By a quarter or a sixth of a turn, clockwise.
Shape Turned(Shape shape, Lattice lattice)
{
    // On squares (0, 1) becomes (1, 0); on hexagons it becomes (1, 1), and then (1, 0).
    for (BlockShapeDetails& cell : shape)
        cell = {cell.columnId, lattice == Lattice::Square ? -cell.rowID : cell.columnId - cell.rowID};
    return Anchored(std::move(shape));
}

/// Swapping rows and columns is a reflection on both lattices.
Shape Flipped(Shape shape)
{
    for (auto& [row, column] : shape)
        std::swap(row, column);
    return Anchored(std::move(shape));
}

} // namespace

Shape ParseShape(const std::vector<std::string>& rows, Lattice lattice)
{
    Shape shape;
    for (int row = 0; row < std::ssize(rows); ++row) {
        for (int column = 0; column < std::ssize(rows[row]); ++column) {
            if (rows[row][column] == '#')
                shape.push_back({row, column});
        }
    }
    if (shape.empty())
        throw std::invalid_argument("a piece needs at least one cell");

    // Anchoring first makes the parity test independent of the drawing's indentation.
    shape = Anchored(std::move(shape));
    if (lattice == Lattice::Hexagon) {
        for (auto& [row, column] : shape) {
            if ((row + column) % 2 != 0)
                throw std::invalid_argument("a piece has a cell between two hexagons");
            // A hexagon drawn at row 1, character 1 gets column 1, and one at row 1, character -1
            // gets column 0.
            column = (row + column) / 2;
        }
    }
    return shape;
}

std::vector<Shape> Orientations(const Shape& shape, Lattice lattice)
{
    std::vector<Shape> all;
    for (Shape turned : {shape, Flipped(shape)}) {
        // Turning stops at the first repeat: a square domino yields two shapes, and its flipped
        // form adds none.
        while (std::find(all.begin(), all.end(), turned) == all.end()) {
            all.push_back(turned);
            turned = Turned(std::move(turned), lattice);
        }
    }
    return all;
}

} // namespace BlockPuzzle
