/*
 * Finds what is near or relevant to a virus in the scene: the ship, if there is an active one, and
 * the other viruses within a radius.
 */
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/Surroundings.h"

#include "Games/PVE/KillVirusSDK/KillVirus/Common/Hits.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Flow/VirusGameMrg.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Ship/VirusPlayer.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/BaseVirus.h"

namespace KillVirus {

using namespace Engine;

VirusPlayer* ActiveShip()
{
    VirusPlayer* ship = VirusGameMrg::Instance().VirusPlayer();
    return ship && ship->Object().IsActiveInScene() ? ship : nullptr;
}

std::vector<BaseVirus*> VirusesAround(const BaseVirus& virus, float radius)
{
    std::vector<BaseVirus*> others;
    for (BaseVirus& other : VirusesWithin(virus.Object().Position(), radius)) {
        // The search is centred on the virus itself, so without this it could pick itself as its
        // own neighbour.
        if (&other != &virus)
            others.push_back(&other);
    }
    return others;
}

} // namespace KillVirus
