/*
 * Opens the play screen and passes the time to it and the score back from it. The screen arrives
 * through a callback, so SetTime and GameOver check that it is there before they use it.
 */
#include "Games/PVE/BlockPuzzle/Adapters/BlockPuzzleMgr.h"

#include "Games/PVE/BlockPuzzle/Board/BlockManager.h"
#include "Games/PVE/BlockPuzzle/Play/GamePlay.h"
#include "Games/PVE/BlockPuzzle/Settings/AudioManager.h"
#include "Games/PVE/BlockPuzzle/Shell/GameController.h"
#include "Games/PVE/BlockPuzzle/Shell/InputManager.h"

namespace BlockPuzzle {

using namespace Engine;

void BlockPuzzleMgr::StartGame()
{
    AudioManager::instance()->ToggleMusicStatus(true);
    if (!InputManager::instance->canInput())
        return;

    AudioManager::instance()->PlayButtonClickSound();
    // Must be set before the screen is spawned, because the board reads the mode to choose its
    // size when it is created.
    GamePlay::GamePlayMode = m_Mode;
    GameController::instance->SpawnUIScreen(m_Screen, true, [self = Ref<BlockPuzzleMgr>(this)](SceneObject& screen) {
        self->m_GamePlay = screen.Get<GamePlay>();
    });
}

int BlockPuzzleMgr::GetScore()
{
    return GamePlay::instance ? GamePlay::instance->Score : 0;
}

void BlockPuzzleMgr::SetTime(const std::string& time)
{
    if (!m_GamePlay)
        return;
    m_GamePlay->SetTime(time);
    m_GamePlay->txtTime->Object().SetActive(true);
}

void BlockPuzzleMgr::GameOver()
{
    if (m_GamePlay)
        m_GamePlay->TopInfo->SetActive(false);
    if (const Ref<AudioManager> audio = AudioManager::instance())
        audio->ToggleMusicStatus(false);
    // Emptied so that the next game's board can claim the place in BlockManager::Created.
    BlockManager::instance = nullptr;
}

} // namespace BlockPuzzle
