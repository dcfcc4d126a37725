/*
 * Keeps the candies of one board and answers which runs and legal swaps it has. Every candy comes
 * from the board's own seeded generator, so the order of the draws is part of the result: changing
 * a loop that draws changes the boards of every seed. Deal and Shuffle repeat until the board is
 * playable, while Clear may leave new runs for the caller to clear next.
 */
#include "Games/PVE/Mirtavo/Kit/Rules/Board.h"

#include <algorithm>
#include <stdexcept>

namespace Mirtavo {
namespace {

// Right and down are enough: a run is found from its first cell, and a pair of neighbours from its
// left or upper one.
constexpr Cell kAxes[] = {{1, 0}, {0, 1}};
// No walk along a row or column of the board reaches this cell, so as a stop it excludes nothing.
constexpr Cell kNowhere{-1, -1};
constexpr int kAttempts = 1000;

Cell Opposite(Cell step)
{
    return {-step.column, -step.row};
}

} // namespace

Board::Board(const Shape& shape, int colours, uint32_t seed)
    : m_Columns(static_cast<int>(shape.at(0).size())),
      m_Rows(static_cast<int>(shape.size())),
      m_Colours(colours),
      m_Random(seed)
{
    // Deal may have to avoid two colours in a cell, so with fewer than three its inner loop might
    // never end.
    if (colours < 3 || colours > kCandyKinds)
        throw std::invalid_argument("A board takes three to six colours");
    for (int row = 0; row < m_Rows; ++row) {
        for (int column = 0; column < m_Columns; ++column) {
            // The first row sets the width; a shorter row makes `at` throw.
            if (shape[row].at(column) == '#')
                m_Cells.push_back({column, row});
        }
    }
    Deal();
}

std::optional<Candy> Board::At(Cell cell) const
{
    const bool inside = cell.column >= 0 && cell.column < m_Columns && cell.row >= 0 && cell.row < m_Rows;
    return inside ? m_Slots[cell.row * m_Columns + cell.column] : std::nullopt;
}

std::vector<Run> Board::Runs() const
{
    std::vector<Run> runs;
    for (const Cell start : m_Cells) {
        const Candy candy = At(start).value();
        for (const Cell step : kAxes) {
            // Only the first cell of a run passes. In a row of four hearts the second has a heart
            // before it and is skipped, so the four are listed once.
            if (At(start + Opposite(step)) == candy || 1 + CountFrom(start, step, candy, kNowhere) < kShortestRun)
                continue;
            runs.push_back({candy, {}});
            for (Cell cell = start; At(cell) == candy; cell = cell + step)
                runs.back().cells.push_back(cell);
        }
    }
    return runs;
}

int Board::CountFrom(Cell start, Cell step, Candy candy, Cell stop) const
{
    int count = 0;
    for (Cell cell = start + step; cell != stop && At(cell) == candy; cell = cell + step)
        ++count;
    return count;
}

bool Board::CompletesRun(Cell cell, Candy candy, Cell left) const
{
    // The candy still stands in its old cell during the test. In heart, heart, star, moving the
    // second heart onto the star would count three hearts if `left` did not stop the walk.
    return std::any_of(std::begin(kAxes), std::end(kAxes), [&](Cell step) {
        return CountFrom(cell, Opposite(step), candy, left) + 1 + CountFrom(cell, step, candy, left) >= kShortestRun;
    });
}

bool Board::IsLegal(Swap swap) const
{
    const std::optional<Candy> first = At(swap.from), second = At(swap.to);
    return first && second && swap.from.Touches(swap.to) &&
           (CompletesRun(swap.to, *first, swap.from) || CompletesRun(swap.from, *second, swap.to));
}

std::vector<Swap> Board::LegalSwaps() const
{
    std::vector<Swap> swaps;
    for (const Cell cell : m_Cells) {
        for (const Cell step : kAxes) {
            if (const Swap swap{cell, cell + step}; IsLegal(swap))
                swaps.push_back(swap);
        }
    }
    return swaps;
}

std::vector<Fall> Board::Clear(std::span<const Cell> cells)
{
    // All the cells are emptied before any column is refilled, so no candy falls into a cell that
    // is yet to be cleared.
    for (const Cell cell : cells)
        Slot(cell).reset();
    std::vector<Fall> falls;
    for (int column = 0; column < m_Columns; ++column)
        Refill(column, falls);
    return falls;
}

void Board::Refill(int column, std::vector<Fall>& falls)
{
    std::vector<Cell> stack; // from the bottom up
    std::copy_if(m_Cells.rbegin(), m_Cells.rend(), std::back_inserter(stack),
                 [&](Cell cell) { return cell.column == column; });

    // Index of the lowest cell not yet filled. With rows 2 and 3 of a four-row column cleared, row
    // 1 falls to 3 and row 0 to 2; then new candies starting at rows -1 and -2 fall to rows 1 and
    // 0.
    size_t filled = 0;
    for (const Cell from : stack) {
        if (!At(from))
            continue;
        if (const Cell to = stack[filled++]; to != from) {
            falls.push_back({*At(from), from, to});
            Exchange({from, to});
        }
    }
    for (int height = 1; filled < stack.size(); ++height, ++filled) {
        const auto candy = static_cast<Candy>(Draw(m_Colours));
        Put(stack[filled], candy);
        falls.push_back({candy, stack.back() + Cell{0, -height}, stack[filled], true});
    }
}

void Board::Shuffle()
{
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // Each candy changes places with one at or before its own position, so the shuffle keeps
        // the number of each colour.
        for (size_t i = 1; i < m_Cells.size(); ++i)
            Exchange({m_Cells[i], m_Cells[Draw(i + 1)]});
        if (IsPlayable())
            return;
    }
    Deal();
}

void Board::Deal()
{
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // Emptied for each attempt, so that CompletesRun sees no candies of the last one.
        m_Slots.assign(static_cast<size_t>(m_Columns) * m_Rows, std::nullopt);
        for (const Cell cell : m_Cells) {
            // Only the cells above and to the left are dealt yet, so at most two colours are ruled out.
            do
                Put(cell, static_cast<Candy>(Draw(m_Colours)));
            while (CompletesRun(cell, *At(cell), kNowhere));
        }
        if (IsPlayable())
            return;
    }
    throw std::invalid_argument("The board's shape leaves no room for a move");
}

} // namespace Mirtavo
