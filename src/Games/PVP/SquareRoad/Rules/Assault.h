#pragma once

#include "Games/PVP/SquareRoad/Rules/Board.h"

#include <span>

namespace BrenkoGameSDK::Games::SquareRoad {

struct Defender {
    int cell = 0, power = 0;
};

/// Not stable: ties fall as this very algorithm leaves them, on both devices, so it cannot be a library's sort.
void SortStrongestFirst(std::span<Defender> defenders);

/// What one soldier's attack did.
struct Strike {
    int attacker = 0;                 // its cell
    std::optional<Defender> defender; // with the power that it has left; at 0 it is dead
    int playerDamage = 0;
};

/// The attacks of one round: each soldier on the mover's half strikes the strongest on the other half, and what is
/// left of its power hurts the other player.
class Assault {
public:
    /// Nobody attacks in the first round.
    Assault(Board& board, Faction mover, int round);

    bool IsOver() const { return m_Next == m_Attackers.size(); }
    /// Carries the next attack out on the board. The damage to the player is the caller's to deal.
    Strike Next(int playerHP);

private:
    Board& m_Board;
    std::vector<int> m_Attackers;
    std::vector<Defender> m_Defenders; // the dead stay, since they count in how ties fall
    size_t m_Next = 0;
};

} // namespace BrenkoGameSDK::Games::SquareRoad
