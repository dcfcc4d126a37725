/*
 * Keeps the list of pickups in step with their pool: a single one is struck off before it is
 * despawned.
 */
#include "Games/PVE/KillVirusSDK/KillVirus/Pickups/ScenePropMrg.h"

#include "Games/PVE/KillVirusSDK/KillVirus/Common/VirusPools.h"

namespace KillVirus {

using namespace Engine;

void ScenePropMrg::Remove(const SceneObject& prop)
{
    std::erase_if(_propObjects, [&](const auto& each) { return each == &prop; });
}

void ScenePropMrg::Retire(SceneObject& prop)
{
    Remove(prop);
    PropPools::Instance().DeSpawn(prop);
}

void ScenePropMrg::RemoveAll()
{
    // The list is emptied before the first despawn, so nothing called on the way can alter the
    // vector being walked.
    for (const LifeRef<SceneObject>& prop : std::exchange(_propObjects, {})) {
        if (prop)
            PropPools::Instance().DeSpawn(prop);
    }
}

} // namespace KillVirus
