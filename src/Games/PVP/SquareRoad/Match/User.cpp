/*
 * Sets up one side's hit points and takes damage off them.
 */
#include "Games/PVP/SquareRoad/Match/User.h"

#include "Games/PVP/SquareRoad/AssetFetch.h"

namespace BrenkoGameSDK::Games::SquareRoad {

User::User(Faction faction, const MatchSetting& setting)
    : m_Faction(faction),
      m_MaxHP(setting.UserHP),
      m_HP(setting.UserHP),
      m_IsLocalUser(!setting.IsPVP || setting.PlayerFaction == faction)
{}

void User::OnDamage(int damage)
{
    // Stops at 0: a hit of 5 on 3 HP leaves 0, not -2.
    m_HP = std::max(0, m_HP - damage);
    PlaySound(AudioPath::SOUND_BUTTON_ROLE_ATTACK);
}

} // namespace BrenkoGameSDK::Games::SquareRoad
