/*
 * Plays a round as one call: merge, drop, assault, drop, then the change of sides.
 */
#include "Games/PVP/SquareRoad/Rules/Duel.h"

#include "Games/PVP/SquareRoad/Rules/Assault.h"

#include <algorithm>

namespace BrenkoGameSDK::Games::SquareRoad {

Duel::Duel(const MatchSetting& setting, Board::ColorSource nextColor)
    : board(setting, std::move(nextColor)),
      hp{setting.UserHP, setting.UserHP},
      mover(setting.FirstFaction),
      lastRound(setting.MaxRound)
{}

void Duel::PlayRound(const Chain& chain)
{
    if (board.CanPlay(chain))
        board.Merge(chain);
    // Fills the merge's gaps before the attack. The second drop fills those of dead defenders.
    board.Drop(mover);

    int& targetHP = hp[OtherFaction(mover)];
    // Each strike gets the HP left by the one before.
    for (Assault assault(board, mover, round); !assault.IsOver();)
        targetHP = std::max(0, targetHP - assault.Next(targetHP).playerDamage);
    board.Drop(mover);

    isOver = round == lastRound || targetHP == 0;
    if (!isOver) {
        ++round;
        mover = OtherFaction(mover);
    }
}

} // namespace BrenkoGameSDK::Games::SquareRoad
