/*
 * Hands the engine the game's component types in one call and then starts the adapter through
 * OnClientStart, which needs no instance of it.
 */
#include "Games/PVE/ShuiGuoHeCheng/Register.h"

#include "Engine/Content/Registry.h"
#include "Games/PVE/ShuiGuoHeCheng/AimGuide.h"
#include "Games/PVE/ShuiGuoHeCheng/Center.h"
#include "Games/PVE/ShuiGuoHeCheng/EndLine.h"
#include "Games/PVE/ShuiGuoHeCheng/ShuiGuo2048GameCtrl.h"

namespace Synthetic2048 {

void Register()
{
    RegisterComponents<Center, ItemCtrl, PlayDropAudio, EndLine, AimGuide, PrItem, DianjiPrItem, PZPrItem>();
    ShuiGuo2048GameCtrl::OnClientStart();
}

} // namespace Synthetic2048
