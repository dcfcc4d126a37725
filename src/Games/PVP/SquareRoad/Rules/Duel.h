#pragma once

#include "Games/PVP/SquareRoad/Rules/Board.h"

namespace BrenkoGameSDK::Games::SquareRoad {

/// A match without time or pictures, in which a round is one call. `GameMode` plays the same match on a screen.
struct Duel {
    Duel(const MatchSetting& setting, Board::ColorSource nextColor);

    /// A chain that cannot be played counts as an empty one. After the last round, `round` and `mover` stay.
    void PlayRound(const Chain& chain);

    Board board;
    ByFaction<int> hp;
    Faction mover;
    int round = 1;
    int lastRound;
    bool isOver = false;
};

} // namespace BrenkoGameSDK::Games::SquareRoad
