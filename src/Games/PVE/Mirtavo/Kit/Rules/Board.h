#pragma once

#include <compare>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace Mirtavo {

/// A board of n colours deals the first n.
enum class Candy { Heart, Star, Bonbon, Swirl, Gumdrop, Wedge };
inline constexpr int kCandyKinds = 6;

/// Counted from the top left.
struct Cell {
    int column = 0, row = 0;

    auto operator<=>(const Cell&) const = default;
    Cell operator+(Cell step) const { return {column + step.column, row + step.row}; }
    bool Touches(Cell other) const { return std::abs(column - other.column) + std::abs(row - other.row) == 1; }
};

struct Swap {
    Cell from, to;
};

/// Three or more of a kind in a straight line. Two runs may cross in a cell.
struct Run {
    Candy candy;
    std::vector<Cell> cells;
};

struct Fall {
    Candy candy;
    Cell from, to; // a new candy starts above the top cell of its column
    bool isNew = false;
};

/// Rows of equal length, from the top: '#' is a cell, anything else a gap that candies fall past.
using Shape = std::vector<std::string>;

/// A full board of candies. One seed and the same swaps give the same candies on every device.
class Board {
public:
    static constexpr int kShortestRun = 3;

    /// Deals a board that has a move and no run. Throws if the shape and colours allow none.
    Board(const Shape& shape, int colours, uint32_t seed);

    int Columns() const { return m_Columns; }
    int Rows() const { return m_Rows; }
    const std::vector<Cell>& Cells() const { return m_Cells; }
    /// Nothing in a gap or beyond the edge.
    std::optional<Candy> At(Cell cell) const;
    void Put(Cell cell, Candy candy) { Slot(cell) = candy; }

    std::vector<Run> Runs() const;
    /// Whether the cells are neighbours and exchanging their candies makes a run.
    bool IsLegal(Swap swap) const;
    std::vector<Swap> LegalSwaps() const;

    void Exchange(Swap swap) { std::swap(Slot(swap.from), Slot(swap.to)); }
    /// Takes those candies away and fills the board again. Each column's falls are listed from the bottom up.
    std::vector<Fall> Clear(std::span<const Cell> cells);
    /// Mixes the candies until there is a move and no run; deals new ones if they will not mix so.
    void Shuffle();

private:
    std::optional<Candy>& Slot(Cell cell) { return m_Slots[cell.row * m_Columns + cell.column]; }
    /// How many of that kind follow `start` in one direction, up to the cell `stop`.
    int CountFrom(Cell start, Cell step, Candy candy, Cell stop) const;
    /// Whether the candy would stand in a run there, without the help of the cell that it has left.
    bool CompletesRun(Cell cell, Candy candy, Cell left) const;
    bool IsPlayable() const { return Runs().empty() && !LegalSwaps().empty(); }
    void Deal();
    void Refill(int column, std::vector<Fall>& falls);
    // The standard distributions differ between libraries, so they cannot be used.
    size_t Draw(size_t count) { return m_Random() % count; }

    int m_Columns, m_Rows, m_Colours;
    std::vector<Cell> m_Cells; // in reading order
    std::vector<std::optional<Candy>> m_Slots;
    std::mt19937 m_Random;
};

} // namespace Mirtavo
