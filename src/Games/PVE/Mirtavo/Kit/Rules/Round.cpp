/*
 * Applies the rules of a level to its board: moves, goals, waves and points. TrySwap spends a move
 * and restarts the wave count, and each ClearRuns then clears one wave, until it returns nothing.
 * ClearRuns does not ask whether the round is over, so the cascade of the last move still counts
 * towards the goals.
 */
#include "Games/PVE/Mirtavo/Kit/Rules/Round.h"

#include <algorithm>

namespace Mirtavo {

int Clearing::PointsFor(const Run& run) const
{
    constexpr int kPointsPerPair = 20;
    constexpr int kHighestFactor = 4; // keeps one lucky cascade from deciding a match
    const int length = static_cast<int>(run.cells.size());
    // Three candies give 20 * 3 * 2 / 2 = 60 points, four give 120; in wave 3 those four give 360.
    return kPointsPerPair * length * (length - 1) / 2 * std::min(wave, kHighestFactor);
}

int Clearing::Points() const
{
    int points = 0;
    for (const Run& run : runs)
        points += PointsFor(run);
    return points;
}

Round::Round(const Level& level)
    : m_Board(level.shape, level.colours, level.number), m_MovesLeft(level.moves), m_GoalsLeft(level.goals)
{}

bool Round::TrySwap(Swap swap)
{
    if (IsOver() || !m_Board.IsLegal(swap))
        return false;
    m_Board.Exchange(swap);
    --m_MovesLeft;
    m_Wave = 0;
    return true;
}

std::optional<Clearing> Round::ClearRuns()
{
    Clearing clearing{.runs = m_Board.Runs()};
    if (clearing.runs.empty())
        return std::nullopt;

    clearing.wave = ++m_Wave;
    for (const Run& run : clearing.runs) {
        for (const Cell cell : run.cells) {
            // A cell where two runs cross counts once for the goal, though both runs score it.
            if (std::find(clearing.cells.begin(), clearing.cells.end(), cell) != clearing.cells.end())
                continue;
            clearing.cells.push_back(cell);
            // Stops at zero, because IsWon compares for equality with zero counts.
            m_GoalsLeft[run.candy] = std::max(m_GoalsLeft[run.candy] - 1, 0);
        }
    }
    clearing.falls = m_Board.Clear(clearing.cells);
    return clearing;
}

bool Round::ShuffleIfStuck()
{
    if (IsOver() || !m_Board.LegalSwaps().empty())
        return false;
    m_Board.Shuffle();
    return true;
}

} // namespace Mirtavo
