#pragma once

#include "BrenkoGameSDK/Contract/Callbacks.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Games/PVE/BlockPuzzle/Board/BlockManager.h"
#include "Games/PVE/BlockPuzzle/Rules/Rules.h"

namespace BlockPuzzle {

class Block;
class BlockPuzzleCtr;

enum class UpcomingBlockFillMode {
    AddNewOnAllEmpty,
    AddNewOnAnyUse, // the rest close up to the left
};

/// The controller of a play screen. Each theme of its work has a source file of its own.
///
/// Moves follow one another strictly. The player may carry the next piece while lines still clear, but its drop waits
/// until that move is complete: lines gone, points added, tray refilled, snapshot taken.
class GamePlay final : public Themed {
public:
    static inline Engine::Ref<GamePlay> instance;
    /// To be set before the screen is created.
    static inline GameMode GamePlayMode = GameMode::classic;

    void Bind(Engine::Fields& fields) override;

    // The screen, and the beginning and end of a game: GamePlay.cpp
    void SetTime(const std::string& time) { txtTime->text = time; }
    void SetHttpImg(const std::string& url, Engine::Image& imge);
    /// Cuts a text of more than six characters short.
    static void SetTextWithEllipsis(Engine::Text& textTemp, const std::string& value);
    void OnGameStart(BrenkoGameSDK::GameStart callback) { m_OnGameStart = std::move(callback); }
    void OpenForfeit();
    void OnUndoButtonPressed();
    void OnRetryButtonPressed();
    /// Shows the reason, then hands the game over. Only the first of a game does anything.
    Engine::Routine LoadGameOver(std::string reason);
    void GameOver();
    /// Drops all that is under way, with the score, the bombs and the time spent.
    void Restart();

    // Carrying and placing: GamePlayMoves.cpp
    /// No move is running or waiting, and the game has not ended.
    bool IsBetweenMoves() const { return !m_Move.IsRunning() && !m_DropWaits && !m_HasEnded; }
    /// Sends a carried piece back to its slot.
    void LetGo();
    void CheckForRestObjectPlacing();

    // Lines and points: GamePlayScore.cpp
    /// Sets the score without counting up, storing or reporting it.
    void ShowNewScore(int score);

    // GamePlayBombs.cpp
    void BombCounter();
    void PlaceBomb();
    void AddBomb(const BlockData& cell, int movesLeft);
    /// Their cells look empty then, but stay filled.
    void RemoveAllBombs();

    // GamePlayTimer.cpp
    void SetTimer(int timerToIncrease);
    void RestartTimer(int _timerValue);
    void TogglePauseGame(bool paused);

    bool FourorSix = true; // square, not hexagon
    int Score = 0, BestScore = 0;
    int TotalMoves = 0;
    int GameTime = 0;
    /// Of an empty cell. A new board is recorded with this first value, so it must be one of `ThemeColors`.
    Engine::Color blockColor{0.77f, 0.82f, 0.87f};
    std::vector<BombModedetails> bombPlacingDetails;
    int TimerValue = 120, TotalTimerValue = 120; // seconds
    bool isGamePaused = false;

    UpcomingBlockFillMode upcomingBlockFillMode = UpcomingBlockFillMode::AddNewOnAllEmpty;
    Engine::SpritePtr blockImage; // of an empty cell
    Engine::Ref<Engine::Text> txtTime;
    Engine::Ref<Engine::SceneObject> TopInfo, btnUndo;

private:
    void Created() override;
    void Started() override;
    void Tick() override;
    void OnThemeChangedEvent(bool isDarkTheme) override { blockColor = ColorFor(isDarkTheme, ThemeColors); }
    BlockPuzzleCtr& Adapter() const;
    void ScaleReasonPanel(float scale);

    bool IsCarrying() const { return blockSelected && SelectedObject; }
    void PickUp();
    void Carry();
    void Drop();
    Engine::SceneObject* CellUnderPiece() const;
    BlockManager::Cells FootprintAt(const Engine::SceneObject* cell) const;
    void CheckForHintBlocks(const Engine::SceneObject* BlockToCheck);
    bool CheckForEmptyBlocks(const Engine::SceneObject* BlockToCheck) const;
    void ResetBlockColor();
    Engine::Routine PlaceObject(Engine::Ref<Engine::SceneObject> BlockToCheck);
    void Fill(const BlockManager::Cells& cells, const Block& piece);
    void SaveBoardData();

    Engine::Routine CheckForRowColumn();
    std::vector<BlockManager::Cells> CollectLines(BlockManager& board);
    void PlayLineSound(size_t lines);
    void Empty(BlockData& cell);
    Engine::Routine UpdateScore(int ScoreToUpdate);
    std::string ScoreKey(std::string_view prefix) const;
    Engine::SceneObject& EffectHolderOf(const BlockData& cell) const;
    void PlayEffect(const BlockData& chkBlock);
    void PlayScoresEffct(const BlockData& chkBlock);

    void RemoveBombAt(const BlockData& cell);
    void Dismantle(const BombModedetails& bomb);

    void SetBarWidth(float width);
    void BarProgress(float progress);
    void OnBarCompelete();

    GameMode mode = GameMode::classic; // whose adapter the retry button ends
    ThemeColorPair ThemeColors;
    Engine::SpritePtr dynamiteImage;
    Engine::Ref<Engine::Text> txtScore, txtGameOverReason;
    Engine::Ref<Engine::Button> QuiteBtn;
    Engine::Ref<Engine::Image> img_Country;
    Engine::Ref<Engine::SceneObject> sampleBlock, scoreEffct, BlockTrans, TuoWei, TuoWeiTrans, Timer;
    Engine::AudioClipPtr SFX_BlockPlace;
    std::vector<Engine::AudioClipPtr> SFX_SingleLine, SFX_DoubleLine, SFX_MultiLine;
    std::vector<RowColumnData> column1List, column2List;

    bool blockSelected = false;
    Engine::Ref<Block> SelectedObject;
    Engine::Ref<Engine::SceneObject> LastCheckedBlock;
    std::vector<Engine::Ref<Engine::Image>> hintColorBlocks;
    Engine::Ref<Engine::Image> BarImage;
    Engine::Tween m_BarTween;
    Engine::RoutineHandle m_Move;
    bool m_DropWaits = false;
    bool m_HasEnded = false;
    BrenkoGameSDK::GameStart m_OnGameStart;
};

} // namespace BlockPuzzle
