/*
 * Registers the component types that the scene is built from, the manager's and the view's
 * included, and then starts the game's adapter.
 */
#include "Games/PVE/Flitwing/Register.h"

#include "Engine/Content/Registry.h"
#include "Games/PVE/Flitwing/Bird.h"
#include "Games/PVE/Flitwing/Course.h"
#include "Games/PVE/Flitwing/FlyBirdGameCtrl.h"
#include "Games/PVE/Flitwing/View.h"

namespace Flitwing {

void Register()
{
    RegisterComponents<FlyBirdGameManager, GameMenu, Bird, Course, PipeController, CameraController, Parallax>();
    FlyBirdGameCtrl::OnClientStart();
}

} // namespace Flitwing
