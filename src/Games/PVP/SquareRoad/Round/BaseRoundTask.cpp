/*
 * Ties a round step's coroutine to its start and end.
 */
#include "Games/PVP/SquareRoad/Round/BaseRoundTask.h"

#include "Games/PVP/SquareRoad/AssetFetch.h"

namespace BrenkoGameSDK::Games::SquareRoad {

void BaseRoundTask::Initialize(GameMode& match, GameWorld& world)
{
    m_GameMode = &match;
    m_GameWorld = &world;
    m_IsInitialized = true;
    m_IsFinish = false;
    // Started last, since a Finish inside Run would be undone by a later reset of the flag.
    m_Routine = AssetFetch::Instance()->StartRoutine(Run());
}

void BaseRoundTask::Destroy()
{
    // Stopped before the pointers that Run uses are cleared.
    m_Routine.Stop();
    m_GameMode = nullptr;
    m_GameWorld = nullptr;
    m_IsInitialized = false;
}

} // namespace BrenkoGameSDK::Games::SquareRoad
