/*
 * Shows the result of a finished game and handles the window's buttons. The window joins the
 * controller's stack when created and clears the saved game when it becomes active; setScore fills
 * in the texts and the mode. The buttons share the lock of InputManager, so two quick presses
 * count as one.
 */
#include "Games/PVE/BlockPuzzle/Shell/GameOver.h"

#include "Games/PVE/BlockPuzzle/Adapters/BlockPuzzleCtr.h"
#include "Games/PVE/BlockPuzzle/Pieces/BlockTrayManager.h"
#include "Games/PVE/BlockPuzzle/Save/GameDataManager.h"
#include "Games/PVE/BlockPuzzle/Settings/AudioManager.h"
#include "Games/PVE/BlockPuzzle/Shell/GameController.h"
#include "Games/PVE/BlockPuzzle/Shell/InputManager.h"

namespace BlockPuzzle {

using namespace Engine;

namespace {

void ClickIfUnlocked()
{
    // Asking also closes the lock for half a second, so this may be called only once for a press.
    if (InputManager::instance->canInput())
        AudioManager::instance()->PlayButtonClickSound();
}

} // namespace

void GameOver::Bind(Fields& fields)
{
    fields("txtScore", txtScore);
    fields("txtBestScore", txtBestScore);
    fields("txtGameOverReason", txtGameOverReason);
    fields("mode", mode);
    fields.Operation("OnShareButtonPressed", [this] { OnShareButtonPressed(); });
    fields.Operation("OnLeaderboardButtonPressed", [this] { OnLeaderboardButtonPressed(); });
    fields.Operation("OnRetryButtonPressed", [this] { OnRetryButtonPressed(); });
}

void GameOver::Created()
{
    GameController::instance->PushWindow(Object());
}

void GameOver::Activated()
{
    // The game is over, so the record that mirrors it is dropped as soon as the window shows.
    GameDataManager::instance->ResetGameData();
}

void GameOver::setScore(GameMode GamePlayMode, int score, int bestScore, const std::string& reason)
{
    // Kept for the retry, which looks up the adapter by mode.
    mode = GamePlayMode;
    txtScore->text = std::to_string(score);
    txtBestScore->text = "Best : " + std::to_string(bestScore);
    txtGameOverReason->text = reason;
}

void GameOver::OnShareButtonPressed()
{
    ClickIfUnlocked();
}

void GameOver::OnLeaderboardButtonPressed()
{
    ClickIfUnlocked();
}

void GameOver::OnRetryButtonPressed()
{
    // This closes the lock as well, which is why the click below is played directly and not
    // through ClickIfUnlocked, which would find it shut.
    if (!InputManager::instance->canInput())
        return;
    // A mode may have no adapter, and the tray may be gone; each is skipped by itself. The adapter
    // is told of the end before the tray is reset.
    if (BlockPuzzleCtr* adapter = BlockPuzzleCtr::Of(mode))
        adapter->GameComplete();
    AudioManager::instance()->PlayButtonClickSound();
    if (BlockTrayManager::instance)
        BlockTrayManager::instance->ResetGame();
}

void RateButton::Started()
{
    btnRate->onClick.Connect(*this, ClickIfUnlocked);
}

} // namespace BlockPuzzle
