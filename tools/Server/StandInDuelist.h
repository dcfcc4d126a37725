#pragma once

#include "Games/PVP/SquareRoad/Lockstep/RoundGate.h"
#include "Games/PVP/SquareRoad/Rules/Duel.h"

#include <random>
#include <string>
#include <string_view>

namespace Server {

/// Plays the second seat of a duel. Like a device, it knows only the seed and what is relayed, its own texts included.
class StandInDuelist {
public:
    explicit StandInDuelist(int seed);

    /// Takes in a relayed text, and answers what it has to say to that at once.
    std::optional<std::string> Hear(std::string_view text);
    /// The relay waits for its chain.
    bool IsToMove() const;
    /// The text of its round input.
    std::string Move();

private:
    BrenkoGameSDK::Games::SquareRoad::Duel m_Duel;
    BrenkoGameSDK::Games::SquareRoad::RoundGate m_Gate;
    std::mt19937 m_Whim;
};

} // namespace Server
