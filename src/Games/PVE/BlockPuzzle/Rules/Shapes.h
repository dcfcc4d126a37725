#pragma once

#include <compare>
#include <string>
#include <vector>

namespace BlockPuzzle {

/// Rows run down and columns to the right. On the hexagon lattice each row also lies half a cell further left than
/// the one above, so a cell's two lower neighbours are in its own column and in the next.
enum class Lattice { Square, Hexagon };

/// One cell of a piece, counted from the piece's anchor.
struct BlockShapeDetails {
    void Bind(auto& fields)
    {
        fields("rowID", rowID);
        fields("columnId", columnId);
    }
    auto operator<=>(const BlockShapeDetails&) const = default;

    int rowID = 0;
    int columnId = 0;
};

/// In reading order. The first cell is the anchor, (0, 0).
using Shape = std::vector<BlockShapeDetails>;

/// Reads a drawing in which '#' is a cell. Hexagons are drawn as they lie, two characters to the cell and with every
/// other row indented by one. Throws if there is no cell, or one lies off the lattice.
Shape ParseShape(const std::vector<std::string>& rows, Lattice lattice);

/// Every different way to lay the shape down by turning it and flipping it over; the shape itself comes first.
std::vector<Shape> Orientations(const Shape& shape, Lattice lattice);

} // namespace BlockPuzzle
