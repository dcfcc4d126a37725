/*
 * Changes the main gun's shared stats, which Load resets at the start of a play along with the
 * schedule's position.
 */
#include "Games/PVE/KillVirusSDK/KillVirus/Common/VirusPlayerData.h"

#include "Games/PVE/KillVirusSDK/KillVirus/Common/VirusGameData.h"

#include <array>

namespace KillVirus {

void VirusPlayerDataAdapter::Load()
{
    _virusPlayerData = {};
    _curNum = -1;
}

bool VirusPlayerDataAdapter::UpgradeShoot()
{
    static constexpr std::array _upgradeNum{false, true, true, true, true, true, true, true, true, true};
    // The first call grants nothing, the next nine grant a shot each, and later ones fall past the
    // end and grant none.
    return ++_curNum < std::ssize(_upgradeNum) && _upgradeNum[_curNum];
}

int VirusPlayerDataAdapter::GetUpgradeValue()
{
    switch (VirusGameDataAdapter::CurDifficultLevel) {
    case DifficultLevel::Simple: return 5;
    case DifficultLevel::General: return 3;
    case DifficultLevel::Difficult: return 1;
    }
    return 0;
}

void VirusPlayerDataAdapter::MulShootPower(int mul)
{
    _virusPlayerData.ShootPower *= mul;
    _virusPlayerData.IsPower = true;
}

void VirusPlayerDataAdapter::MulHalfShootPower()
{
    // Undoes a doubling only. Power 2 doubled to 4 and upgraded by 3 is 7, which halves to 3.
    _virusPlayerData.ShootPower /= 2;
    _virusPlayerData.IsPower = false;
}

} // namespace KillVirus
