/*
 * Registers the game's two component types with the engine, then runs the manager's client start.
 */
#include "Games/PVP/SquareRoad/Register.h"

#include "Engine/Content/Registry.h"
#include "Games/PVP/SquareRoad/AssetFetch.h"
#include "Games/PVP/SquareRoad/Hud/SetTime.h"
#include "Games/PVP/SquareRoad/SquareRoadGameMgr.h"

namespace BrenkoGameSDK::Games::SquareRoad {

void Register()
{
    Engine::RegisterComponents<AssetFetch, SetTime>();
    SquareRoadGameMgr::OnClientStart();
}

} // namespace BrenkoGameSDK::Games::SquareRoad
