/*
 * Registers the component types of the toolkits and the platform along with seven games, then asks
 * for the first scene. `Start` registers before it loads, so that the types are known by the time
 * the scene is built.
 */
#include "Client/Client.h"

#include "BrenkoGameSDK/ExchangePlatform.h"
#include "Engine/Scene/Scenes.h"
#include "Games/PVE/BingGo/Register.h"
#include "Games/PVE/BlockPuzzle/Register.h"
#include "Games/PVE/Flitwing/Register.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Register.h"
#include "Games/PVE/Mirtavo/Register.h"
#include "Games/PVE/ShuiGuoHeCheng/Register.h"
#include "Games/PVP/SquareRoad/Register.h"
#include "Tool/Components.h"
#include "TovaldSDK/Components.h"

namespace Client {

void Register()
{
    TovaldSDK::RegisterComponents();
    Tool::RegisterComponents();
    BrenkoGameSDK::RegisterPlatformComponents();
    BrenkoGameSDK::Games::SquareRoad::Register();
    KillVirus::Register();
    Flitwing::Register();
    BlockPuzzle::Register();
    Synthetic2048::Register();
    Mirtavo::Register();
    BINGGOGAME::Register();
}

void Start()
{
    Register();
    // Unlike `Register`, this needs a `Runtime`, which `main` creates beforehand.
    Engine::Scenes::Load(BrenkoGameSDK::ExchangePlatform::kFirstScene);
}

} // namespace Client
