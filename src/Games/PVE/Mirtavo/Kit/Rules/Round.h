#pragma once

#include "Games/PVE/Mirtavo/Kit/Rules/Board.h"

#include <array>

namespace Mirtavo {

/// How many candies of each kind are to be cleared.
struct Goals {
    int& operator[](Candy candy) { return counts[static_cast<size_t>(candy)]; }
    int operator[](Candy candy) const { return counts[static_cast<size_t>(candy)]; }

    std::array<int, kCandyKinds> counts{};
};

struct Level {
    int number = 0; // also the seed of its board
    Shape shape;
    int colours = 0;
    int moves = 0;
    Goals goals;
    int topScore = 0; // fills the progress bar
};

/// One wave of a move: the runs that cleared together, and what fell into their place.
struct Clearing {
    int PointsFor(const Run& run) const;
    int Points() const;

    int wave = 1; // 2 and up in a cascade
    std::vector<Run> runs;
    std::vector<Cell> cells; // each once
    std::vector<Fall> falls;
};

/// One attempt at a level. A move is `TrySwap`, then `ClearRuns` until there are none, then `ShuffleIfStuck`.
class Round {
public:
    static constexpr int kGoalsBonus = 500;
    /// More than a usual move makes, so that in a match it pays to win early.
    static constexpr int kSpareMoveBonus = 300;

    explicit Round(const Level& level);

    const Board& GetBoard() const { return m_Board; }
    int MovesLeft() const { return m_MovesLeft; }
    const Goals& GoalsLeft() const { return m_GoalsLeft; }
    bool IsWon() const { return m_GoalsLeft.counts == Goals().counts; }
    bool IsOver() const { return IsWon() || m_MovesLeft == 0; }

    /// A swap that makes no run changes nothing and costs no move.
    bool TrySwap(Swap swap);
    std::optional<Clearing> ClearRuns();
    bool ShuffleIfStuck();

private:
    Board m_Board;
    int m_MovesLeft;
    Goals m_GoalsLeft;
    int m_Wave = 0;
};

} // namespace Mirtavo
