#pragma once

#include "Games/PVP/SquareRoad/Rules/MatchSetting.h"

#include <utility>

namespace BrenkoGameSDK::Games::SquareRoad {

/// Admits one round input after each pair of checkpoints. It goes by the order of the relay alone, so that all who
/// listen to a room decide alike, however fast they are.
class RoundGate {
public:
    /// Answers whether this completes a pair.
    bool Check(Faction side)
    {
        m_ReceivedCheckPoint[side] = true;
        if (!m_ReceivedCheckPoint[OtherFaction(side)])
            return false;
        m_ReceivedCheckPoint = {};
        m_IsOpen = true;
        return true;
    }

    bool IsOpen() const { return m_IsOpen; }
    /// Answers whether a round input that comes now is played.
    bool Admit() { return std::exchange(m_IsOpen, false); }

private:
    ByFaction<bool> m_ReceivedCheckPoint;
    bool m_IsOpen = false;
};

} // namespace BrenkoGameSDK::Games::SquareRoad
