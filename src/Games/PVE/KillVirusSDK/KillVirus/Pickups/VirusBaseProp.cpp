/*
 * Turns a touch between the ship and a pickup into its effect: the check recognises the pickup by
 * its tag, a timed one announces its kind and duration as an event, and the base version retires
 * the object.
 */
#include "Games/PVE/KillVirusSDK/KillVirus/Pickups/VirusBaseProp.h"

#include "Engine/Physics/Collider.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Common/Events.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Common/Layers.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Common/VirusSoundMrg.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Pickups/ScenePropMrg.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Ship/VirusPlayer.h"
#include "Tool/EventManager.h"

namespace KillVirus {

using namespace Engine;

void VirusBaseProp::Excute(VirusPlayer&)
{
    ScenePropMrg::Instance().Retire(Object());
}

void TimedProp::Excute(VirusPlayer& player)
{
    // Sent before the base call, which hands this object back to its pool.
    Tool::EventManager::TriggerEvent(VirusPropAddEvent(_duration, Kind()));
    VirusBaseProp::Excute(player);
}

void VirusPlayerPropCheck::TriggerEntered(Collider& other)
{
    // VirusPlayer::SetPlayerState sets IsControl, so a ship that can't be steered collects
    // nothing.
    if (!IsControl || other.Object().Tag() != kPropTag)
        return;
    const Ref<VirusPlayer> ship = Object().FindAbove<VirusPlayer>();
    other.Object().Get<VirusBaseProp>().Excute(ship);
    VirusSoundMrg::Instance().PlaySound(VirusSoundType::Prop);
}

} // namespace KillVirus
