/*
 * Keeps the saved game in memory and writes it to the preferences when the application loses focus
 * during play. Moves update GameDoc and the two snapshots as they happen; ApplicationChanged adds
 * the best score, mode and time left before storing the text.
 */
#include "Games/PVE/BlockPuzzle/Save/GameDataManager.h"

#include "Engine/Os/Preferences.h"
#include "Games/PVE/BlockPuzzle/Play/GamePlay.h"
#include "Games/PVE/BlockPuzzle/Shell/GameController.h"
#include "Games/PVE/BlockPuzzle/Singleton.h"

namespace BlockPuzzle {

using namespace Engine;

namespace {

constexpr std::string_view kLastMoveKey = "lastMoveData";

bool IsInPlay()
{
    // The settings and quit dialogs count as play, since a game is still open beneath them.
    constexpr std::array kPlayScreens{"GamePlay", "GamePlay_hex", "Settings-Screen-GamePlay", "Quit-Confirm-Play"};
    const SceneObject* top = GameController::instance->PeekWindow();
    return GamePlay::instance && top && std::count(kPlayScreens.begin(), kPlayScreens.end(), top->Name()) > 0;
}

} // namespace

void GameDataManager::Created()
{
    ClaimOrLeave(instance, *this);
}

void GameDataManager::ResetGameData()
{
    GameDoc = {};
    // Memory and preferences are cleared together, so neither the old game nor its last move
    // remains.
    Preferences::DeleteKey(kGameDataKey);
    Preferences::DeleteKey(kLastMoveKey);
    lastMoveData.clear();
    currentMoveData.clear();
}

void GameDataManager::UpdateSuggestedBlocksInGameDoc() const
{
    Log::Info("{}", GameDoc.SlotText(0));
}

void GameDataManager::ApplicationChanged(AppEvent event)
{
    // IsInPlay also ensures that GamePlay::instance is set for the lines below.
    if (event != AppEvent::FocusLost || !IsInPlay())
        return;

    using enum GameDocument::Number;
    GameDoc.Write(TotalScore, GamePlay::instance->BestScore);
    GameDoc.Write(CurrentMode, static_cast<int>(GamePlay::GamePlayMode));
    GameDoc.Write(TimerValue, GamePlay::instance->TimerValue);
    Preferences::SetString(kGameDataKey, GameDoc.Text());
    Preferences::SetString(kLastMoveKey, lastMoveData);
}

} // namespace BlockPuzzle
