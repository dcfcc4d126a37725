/*
 * Runs the game screen around the board: it shows the score, passes button presses on, and takes a
 * game to its end or back to its beginning. Leaving and finishing both go through the adapter for
 * the screen's board shape. The end is a routine that shows its reason before reporting, and one
 * flag keeps it from running twice until Restart clears it.
 */
#include "Games/PVE/BlockPuzzle/Play/GamePlay.h"

#include "BrenkoGameSDK/GameUtils.h"
#include "Engine/Os/Preferences.h"
#include "Games/PVE/BlockPuzzle/Adapters/BlockPuzzleCtr.h"
#include "Games/PVE/BlockPuzzle/Settings/AudioManager.h"
#include "Games/PVE/BlockPuzzle/Shell/ExtentionMethods.h"
#include "Games/PVE/BlockPuzzle/Shell/InputManager.h"
#include "Games/PVE/BlockPuzzle/Singleton.h"

namespace BlockPuzzle {

using namespace Engine;

void GamePlay::Bind(Fields& fields)
{
    fields("mode", mode);
    fields("upcomingBlockFillMode", upcomingBlockFillMode);
    fields("ThemeColors", ThemeColors);
    fields("blockImage", blockImage);
    fields("dynamiteImage", dynamiteImage);
    fields("TopInfo", TopInfo);
    fields("txtScore", txtScore);
    fields("txtTime", txtTime);
    fields("txtGameOverReason", txtGameOverReason);
    fields("img_Country", img_Country);
    fields("QuiteBtn", QuiteBtn);
    fields("btnUndo", btnUndo);
    fields("Timer", Timer);
    fields("sampleBlock", sampleBlock);
    fields("scoreEffct", scoreEffct);
    fields("BlockTrans", BlockTrans);
    fields("TuoWei", TuoWei);
    fields("TuoWeiTrans", TuoWeiTrans);
    fields("SFX_BlockPlace", SFX_BlockPlace);
    fields("SFX_SingleLine", SFX_SingleLine);
    fields("SFX_DoubleLine", SFX_DoubleLine);
    fields("SFX_MultiLine", SFX_MultiLine);
    fields("column1List", column1List);
    fields("column2List", column2List);
    fields.Operation("OnUndoButtonPressed", [this] { OnUndoButtonPressed(); });
    fields.Operation("OnRetryButtonPressed", [this] { OnRetryButtonPressed(); });
}

void GamePlay::Created()
{
    Claim(instance, *this);
    QuiteBtn->onClick.Connect(*this, [this] { OpenForfeit(); });
    Log::Info("加载出了游戏界面预制体");
}

void GamePlay::Started()
{
    // The screen's kind is told by the name of one nested object: "Image" means hexagon, anything
    // else the square board.
    FourorSix = Object().Child(0).Child(0).Name() != "Image";
    ShowNewScore(Score); // 0, unless the board has resumed a game
    BestScore = Preferences::GetInt(ScoreKey("bestscore_"));
    if (GamePlayMode == GameMode::timer) {
        BarImage = Timer->Get<Image>();
        SetTimer(0);
        Timer->Parent()->SetActive(true);
    }
    // Applies the current theme at once, without waiting for a change of theme.
    OnThemeChangedEvent(ThemeManager::instance()->isDarkTheme);
}

void GamePlay::SetHttpImg(const std::string& url, Image& imge)
{
    StartRoutine(BrenkoGameSDK::GameUtils::ShowPicture(url, imge));
}

void GamePlay::SetTextWithEllipsis(Text& textTemp, const std::string& value)
{
    textTemp.text = BrenkoGameSDK::GameUtils::ShortName(value);
}

// Chosen by the layout found in Started, not by `mode`. The result is dereferenced, so an adapter
// for that layout must exist.
BlockPuzzleCtr& GamePlay::Adapter() const
{
    return *BlockPuzzleCtr::Of(FourorSix ? GameMode::classic : GameMode::hexa);
}

void GamePlay::OpenForfeit()
{
    Adapter().GameExit();
}

void GamePlay::OnUndoButtonPressed()
{
    // The board is missing once the game has been settled; the click still sounds.
    if (BlockManager::instance)
        BlockManager::instance->ProcessUndo();
    AudioManager::instance()->PlayButtonClickSound();
}

void GamePlay::OnRetryButtonPressed()
{
    // A press is dropped while input is barred.
    if (!InputManager::instance->canInput())
        return;
    if (BlockPuzzleCtr* adapter = BlockPuzzleCtr::Of(mode)) {
        Log::Info("{}", mode == GameMode::hexa ? "六边形正常游戏结束退出" : "四边形正常游戏结束退出");
        adapter->GameComplete();
    }
}

// The reason is taken by value because the routine outlives the call that started it, and a
// reference might not.
Routine GamePlay::LoadGameOver(std::string reason)
{
    constexpr float kReadingSeconds = 2;
    // The first call sets the flag and goes on; later ones leave here, so the game is reported as
    // over only once.
    if (std::exchange(m_HasEnded, true))
        co_return;

    Log::Info("加载游戏结束协程：{}", reason);
    txtGameOverReason->text = reason;
    ScaleReasonPanel(1);
    // The two seconds include the 0.7 that the panel takes to grow.
    co_await Seconds(kReadingSeconds);
    ScaleReasonPanel(0);
    GameOver();
}

void GamePlay::ScaleReasonPanel(float scale)
{
    constexpr float kSeconds = 0.7f;
    SceneObject& panel = *txtGameOverReason->Object().Parent();
    // Closing may begin while the panel is still opening, and two tweens would then compete for
    // its scale.
    KillTweens(panel);
    Scale(panel, scale, kSeconds).Ease(kDefaultEase);
}

void GamePlay::GameOver()
{
    Adapter().GameComplete();
}

void GamePlay::Restart()
{
    // Must come first: an ending still waiting out its two seconds would otherwise report the new
    // game as over.
    StopAllRoutines();
    LetGo();
    // The stopped routine may not have closed its panel, so that is done here, and the flag is
    // cleared to let the new game end in its turn.
    if (std::exchange(m_HasEnded, false))
        ScaleReasonPanel(0);
    ShowNewScore(0);
    TotalMoves = 0;
    RemoveAllBombs();
    // Only a timed game has a clock to set back to its full time.
    if (GamePlayMode == GameMode::timer)
        RestartTimer(TotalTimerValue);
}

} // namespace BlockPuzzle
