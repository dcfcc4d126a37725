/*
 * Registers the game's components with the engine, then announces the game through BingGoGameCtrl.
 */
#include "Games/PVE/BingGo/Register.h"

#include "Engine/Content/Registry.h"
#include "Games/PVE/BingGo/BingGoCtrl.h"
#include "Games/PVE/BingGo/BingGoGameCtrl.h"
#include "Games/PVE/BingGo/View/BingGoView.h"
#include "Games/PVE/BingGo/View/FloatingObj.h"

namespace BINGGOGAME {

void Register()
{
    // A new component for the scenes belongs in this list. AudioMgr is not in it, as BingGoCtrl
    // adds that one in code.
    Engine::RegisterComponents<BingGoCtrl, BingGoView, BingGoMapItemView, BingGoNumInfoView, BingGoTip, BingGoBuildRes,
                               BingGoPropItemView, BingGoPropGView, BingGoDiamondView, FloatingObj>();
    BingGoGameCtrl::OnClientStart();
}

} // namespace BINGGOGAME
