#pragma once

#include <algorithm>

namespace BlockPuzzle {

/// The names are part of the preference keys of the scores, and the numbers are in the saved game.
enum class GameMode { classic, plus, bomb, hexa, timer };

inline constexpr int kPointsPerCell = 10;

/// For the lines that one piece completes: 100, 300, 600, 1000...
constexpr int LinePoints(int lines)
{
    return (lines * 50 + 50) * lines;
}

/// How many bombs join the `present` ones after the move with that number.
constexpr int NewBombCount(int move, int present)
{
    constexpr int kMovesBetweenBombs = 5, kMostBombs = 10;
    if (move % kMovesBetweenBombs != 0)
        return 0;
    const int wanted = move <= 50 ? 1 : move <= 100 ? 2 : 3;
    return std::max(std::min(wanted, kMostBombs - present), 0);
}

} // namespace BlockPuzzle
