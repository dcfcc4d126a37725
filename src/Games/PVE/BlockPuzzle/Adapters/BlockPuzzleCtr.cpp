/*
 * Takes a block puzzle game from loading its scene to reporting its score. After OnLoad, the scene
 * and OnStart may arrive in either order, and whichever is later starts the countdown. The
 * countdown ends in GameComplete, as does the back action, while OnSettle stops the routines and
 * closes the game.
 */
#include "Games/PVE/BlockPuzzle/Adapters/BlockPuzzleCtr.h"

#include "Games/PVE/BlockPuzzle/Adapters/BlockPuzzleMgr.h"

namespace BlockPuzzle {

using namespace Engine;
using BrenkoGameSDK::GameData;

BlockPuzzleCtr* BlockPuzzleCtr::Of(GameMode mode)
{
    if (mode == GameMode::classic)
        return &BlockPuzzle_ClassicCtr::Instance();
    return mode == GameMode::hexa ? &BlockPuzzle_HEXACtr::Instance() : nullptr;
}

void BlockPuzzleCtr::OnLoad(const GameData& data)
{
    gameData = data;
    // The controller is shared between games, so flags left from the last one would make its scene
    // look ready.
    m_SceneIsLoaded = m_StartIsWaiting = false;
    LoadScene(scenecPath, [this] { OnSceneLoaded(); });
}

void BlockPuzzleCtr::OnSceneLoaded()
{
    m_SceneIsLoaded = true;
    ReportReady();
    Manager().StartGame();
    m_Back = [this] { GameComplete(); };
    m_Cancel = nullptr;
    if (m_StartIsWaiting)
        Manager().StartRoutine(RunUpdate(GameTime));
}

void BlockPuzzleCtr::OnStart(const GameData& data)
{
    GameTime = data.time;
    m_IsPause = false;
    // Until the scene is there, the only manager to be had is one that is about to be destroyed.
    m_StartIsWaiting = !m_SceneIsLoaded;
    if (m_SceneIsLoaded)
        Manager().StartRoutine(RunUpdate(GameTime));
}

Routine BlockPuzzleCtr::RunUpdate(int seconds)
{
    // Zero is shown for a second as well, so a game of 60 seconds completes after 61.
    for (; seconds >= 0 && !m_IsPause; --seconds) {
        Manager().SetTime(BrenkoGameSDK::ClockText(seconds));
        co_await RealSeconds(1);
    }
    GameComplete();
}

void BlockPuzzleCtr::OnSettle()
{
    m_IsPause = true;
    // The countdown runs on the manager, so it is stopped there, before it can go on to
    // GameComplete.
    Manager().StopAllRoutines();
    Manager().GameOver();
}

void BlockPuzzleCtr::GameComplete()
{
    ReportFinalScore(BlockPuzzleMgr::GetScore());
}

void BlockPuzzleCtr::ReportRunningScore() const
{
    SetScore(BlockPuzzleMgr::GetScore());
}

void BlockPuzzle_ClassicCtr::OnStart(const GameData& data)
{
    Log::Info("开始游戏");
    BlockPuzzleCtr::OnStart(data);
}

BlockPuzzleMgr& BlockPuzzle_ClassicCtr::Manager() const
{
    return BlockPuzzle_ClassicMgr::Instance();
}

BlockPuzzleMgr& BlockPuzzle_HEXACtr::Manager() const
{
    return BlockPuzzle_HEXAMgr::Instance();
}

} // namespace BlockPuzzle
