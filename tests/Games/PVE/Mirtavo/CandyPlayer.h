#pragma once

#include "Games/PVE/Mirtavo/Kit/Rules/Round.h"

#include <algorithm>

namespace Mirtavo {

/// A player who sees only some of the legal swaps, and does not look beyond the runs that a swap makes at once.
class CandyPlayer {
public:
    struct Skill {
        unsigned percentSeen;
        int goalWeight; // what a wanted candy is worth to it, beside the 1 of any candy
    };
    static constexpr Skill kGood{100, 4}, kMiddling{40, 4}, kCareless{0, 0}, kContrary{100, -10};

    explicit CandyPlayer(Skill skill, uint32_t seed = 1) : m_Skill(skill), m_Random(seed) {}

    Swap Choose(const Round& round)
    {
        const std::vector<Swap> swaps = round.GetBoard().LegalSwaps();
        Swap best = swaps.at(m_Random() % swaps.size());
        int bestWorth = Worth(round, best);
        for (const Swap swap : swaps) {
            if (m_Random() % 100 >= m_Skill.percentSeen)
                continue;
            if (const int worth = Worth(round, swap); worth > bestWorth) {
                best = swap;
                bestWorth = worth;
            }
        }
        return best;
    }

    /// Plays by the rules alone until the round is over, and answers the points of the runs.
    int Finish(Round& round)
    {
        int points = 0;
        while (!round.IsOver()) {
            round.TrySwap(Choose(round));
            while (const std::optional<Clearing> clearing = round.ClearRuns())
                points += clearing->Points();
            round.ShuffleIfStuck();
        }
        return points;
    }

private:
    int Worth(const Round& round, Swap swap) const
    {
        Board board = round.GetBoard();
        board.Exchange(swap);
        int worth = 0;
        for (const Run& run : board.Runs()) {
            const int length = static_cast<int>(run.cells.size());
            worth += length + m_Skill.goalWeight * std::min(length, round.GoalsLeft()[run.candy]);
        }
        return worth;
    }

    Skill m_Skill;
    std::mt19937 m_Random;
};

} // namespace Mirtavo
