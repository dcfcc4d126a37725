/*
 * One side's state in a match, of which only the current HP changes after construction.
 */
#pragma once

#include "Games/PVP/SquareRoad/Rules/MatchSetting.h"

namespace BrenkoGameSDK::Games::SquareRoad {

class User {
public:
    User(Faction faction, const MatchSetting& setting);

    Faction GetFaction() const { return m_Faction; }
    int GetMaxHP() const { return m_MaxHP; }
    int GetHP() const { return m_HP; }
    /// Whether this device enters the side's chains.
    bool IsLocalUser() const { return m_IsLocalUser; }

    void OnDamage(int damage);

private:
    Faction m_Faction;
    int m_MaxHP, m_HP;
    // True for both sides when the match is not PVP.
    bool m_IsLocalUser;
};

} // namespace BrenkoGameSDK::Games::SquareRoad
