/*
 * Glides the ally towards a goal on every frame, either a point behind the player or its parking
 * place, and then lets the inherited gun run. FllowTarget and NotFllowTarget switch the goal and
 * the firing together.
 */
#include "Games/PVE/KillVirusSDK/KillVirus/Ship/VirusFriend.h"

#include "Games/PVE/KillVirusSDK/KillVirus/Ship/VirusPlayerMove.h"

namespace KillVirus {

using namespace Engine;

void VirusFriend::Created()
{
    // The ally wakes and updates its own gun, which VirusPlayer does for the ship's.
    OnAwake();
    NotFllowTarget();
}

void VirusFriend::FllowTarget(VirusPlayerMove& playerMove)
{
    _virusPlayerMove = playerMove;
    IsStartShoot = true;
}

void VirusFriend::NotFllowTarget()
{
    constexpr float kParkingY = -10;
    _stopPos = {Object().Position().x, kParkingY, 0};
    _virusPlayerMove = nullptr;
    IsStartShoot = false;
}

void VirusFriend::Tick()
{
    constexpr float kTrailingDistance = 3;
    constexpr float kApproachRate = 2; // of the remaining way, a second
    Vec3 goal = _stopPos;
    if (_virusPlayerMove)
        goal = _virusPlayerMove->Object().Position() - Normalized(_virusPlayerMove->MoveDirection) * kTrailingDistance;
    // Covers a share of the remaining way: a frame of 0.02 s takes 4 per cent of it, so the ally
    // starts fast and slows as it nears the goal.
    Object().SetPosition(Lerp(Object().Position(), goal, kApproachRate * Time::Delta()));
    OnUpdate();
}

} // namespace KillVirus
