/*
 * Registers the kit with the controller's instance, then runs the controller's client start.
 */
#include "Games/PVE/Mirtavo/Register.h"

#include "Games/PVE/Mirtavo/CandyGameCtrl.h"

namespace Mirtavo {

void Register()
{
    RegisterKit(CandyGameCtrl::Instance());
    CandyGameCtrl::OnClientStart();
}

} // namespace Mirtavo
