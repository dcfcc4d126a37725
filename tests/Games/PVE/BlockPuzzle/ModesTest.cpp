/*
 * Checks the bomb and timer modes and the game over window on the square board. BombMode and
 * TimerMode reopen the game screen in their mode, and GameOverWindow builds on BombMode to get a
 * board with known moves. Tests drag pieces through the stage, then read the game's own state, the
 * reason shown for the end and the reported scores. The bomb tests depend on the shared counter
 * placed, which picks both the next cell and the tray slot that still holds a dot.
 */
#include "Engine/Os/Preferences.h"
#include "Games/PVE/BlockPuzzle/Shell/GameController.h"
#include "PuzzleStage.h"

namespace BlockPuzzle {
namespace {

using namespace Engine;
using namespace testing;

struct BombMode : SquareBoard {
    BombMode()
    {
        Reopen(GameMode::bomb);
        Arrange(Nowhere, {"Dot_0", "Dot_0", "Dot_0"});
        // The pool holds indices into the tray's list of pieces. With a single entry each refill
        // is three dots again, so the tests can go on for as many moves as they need.
        Tray().ProbabilityPool = {0}; // dots
    }

    /// Fills the board's left half, row by row.
    void PlaceDots(int count)
    {
        // Dot 7 goes from slot 7 % 3 = 1 to row 1, column 2. Only columns 0 to 4 are used, so no
        // row fills up, and the slots go round in step with the refills.
        for (; count > 0; --count, ++placed)
            Move(placed % 3, {placed / 5, placed % 5});
    }

    static std::vector<BombModedetails>& Bombs() { return Game().bombPlacingDetails; }
    int placed = 0;
};

TEST_F(BombMode, ABombCountsTheMovesDownToTheEnd)
{
    PlaceDots(4);
    EXPECT_THAT(Bombs(), IsEmpty());
    PlaceDots(1);
    ASSERT_THAT(Bombs(), SizeIs(1));
    // A copy, because the list changes with later moves and is empty at the end. Its counter keeps
    // the starting value.
    const BombModedetails bomb = Bombs()[0];
    ASSERT_THAT(bomb.counter, AllOf(Ge(6), Le(9)));
    EXPECT_EQ(bomb.block.rowId, 0);
    EXPECT_EQ(bomb.block.block->sprite->Name(), "Bomb");

    // With a counter of 6 these are five moves, which leave the label at 1. One more move ends the
    // game at 11 dots and 110 points.
    PlaceDots(bomb.counter - 1);
    EXPECT_EQ(bomb.block.block->Object().FindBelow<Text>()->text, "1");
    EXPECT_EQ(TextOf("Reason"), "");
    PlaceDots(1);
    EXPECT_EQ(TextOf("Reason"), "Bomb counter was over!");
    EXPECT_THAT(Bombs(), IsEmpty());
    EXPECT_FALSE(Board().Object().FindBelow<Text>());
    StepSeconds(1);
    EXPECT_THAT(finalScores, ElementsAre(10 * placed));
}

TEST_F(BombMode, ALineDefusesABombAndAnUndoPutsItBackAsItWas)
{
    PlaceDots(6);
    // Completes row 0 up to its last cell. These are moves 7 to 10, and the tenth brings the
    // second bomb.
    for (int column = 5; column < 9; ++column)
        Move(placed++ % 3, {0, column});
    const std::vector<std::string> before = Looks();
    const BlockData first = Bombs()[0].block;

    // The first bomb was placed when only row 0 had dots, so this line clears it. Its label and
    // its entry in the document must go too.
    Move(placed++ % 3, {0, 9});
    EXPECT_EQ(first.block->Object().ChildCount(), 0);
    EXPECT_FALSE(Data().GameDoc.Bomb(first.rowId, first.columnId));
    Click("Undo");
    EXPECT_EQ(Looks(), before);
    EXPECT_THAT(Bombs(), SizeIs(2));
}

TEST_F(BombMode, AnEmptyBoardGetsNoBomb)
{
    // The fifth move is when a bomb is due, but a bomb needs a filled cell to sit on.
    Game().TotalMoves = 5;
    Game().PlaceBomb();
    EXPECT_THAT(Bombs(), IsEmpty());
}

TEST_F(BombMode, OfTwoEndsInOneMoveOnlyTheFirstIsTold)
{
    Arrange(Chequered, {"Dot_0", "Bar2_0", ""});
    // The one move to the last open corner uses up the bomb's counter and also leaves no room for
    // the bar. Two reasons arise, but one is shown and one score reported.
    Game().AddBomb(Cell({0, 1}), 1);
    Move(0, {0, 0});
    EXPECT_EQ(TextOf("Reason"), "No Space to fit any block!");
    StepSeconds(2);
    EXPECT_THAT(finalScores, SizeIs(1));
}

struct TimerMode : SquareBoard {
    TimerMode() { Reopen(GameMode::timer); }
    static const Image& Bar() { return Object("TimeLeft").Get<Image>(); }
};

TEST_F(TimerMode, TheEasedBarTurnsRedEarlyAndEndsTheGameOnTime)
{
    StepSeconds(21);
    EXPECT_GT(Bar().color.g, Bar().color.r);
    StepSeconds(2);
    EXPECT_GT(Bar().color.r, Bar().color.g);
    // The bar is 555 wide when its 120 seconds are full, so its width gives the time left.
    EXPECT_NEAR(Game().TimerValue, 120 * Bar().Bounds().Size().x / 555, 1);

    Game().TogglePauseGame(true);
    StepSeconds(30);
    Game().TogglePauseGame(false);
    // The paused 30 seconds do not count. 21 + 2 + 96 = 119 seconds have been played, and the next
    // three pass the end.
    StepSeconds(96);
    EXPECT_EQ(TextOf("Reason"), "");
    StepSeconds(3);
    EXPECT_EQ(TextOf("Reason"), "Time bar was over!");
    EXPECT_THAT(finalScores, ElementsAre(0));
}

TEST_F(TimerMode, EachLineAddsFiveSecondsUpToAFullBarAndAnUndoLeavesIt)
{
    // The dot completes a row and a column, worth ten seconds: 40 becomes 50, while 115 stops at
    // 120.
    for (const auto& [before, after] : {std::pair(40, 50), std::pair(115, 120)}) {
        Arrange([](int row, int column) { return (row == 0) != (column == 0); }, {"Dot_0", "Dot_0", ""});
        Game().RestartTimer(before);
        Game().TogglePauseGame(true);
        Put(0, {0, 0});
        Game().TogglePauseGame(true);
        EXPECT_NEAR(Game().TimerValue, after, 1);
        StepSeconds(1);
        Click("Undo");
        EXPECT_NEAR(Game().TimerValue, after, 1);
    }
}

struct GameOverWindow : BombMode {
    void Open()
    {
        GameController::instance->SpawnUIScreen("GameOver", false);
        StepSeconds(0.5);
    }
};

TEST_F(GameOverWindow, ItsRetryBeginsAFreshGameOnTheSameScreen)
{
    BlockPuzzle_ClassicCtr::Instance().OnFinish(nullptr); // no platform settles this game
    // The fifth dot also brings a bomb, so the check for cells without children covers its label.
    PlaceDots(5);
    Preferences::SetString("GameData", "old");
    Open();
    EXPECT_FALSE(Preferences::HasKey("GameData"));
    Click("Retry");
    EXPECT_THAT(TrayNames(), Each(""));
    Destroy(Object("GameOver"));
    StepSeconds(1.2);

    EXPECT_THAT(TrayNames(), Each(Ne("")));
    EXPECT_THAT(Board().BlockList, Each(Truly([](const BlockData& cell) {
                    return !cell.isFilled && cell.block->sprite == Game().blockImage &&
                           cell.block->Object().ChildCount() == 0;
                })));
    EXPECT_EQ(TextOf("Score"), "0");
    EXPECT_EQ(Game().TotalMoves, 0);

    // The fresh game must also have its own undo, which leads back to its opening and not into the
    // game before.
    const std::vector<std::string> opening = Looks();
    Move(0, {3, 4});
    Click("Undo");
    EXPECT_EQ(Looks(), opening);
}

TEST_F(GameOverWindow, ItsRetryReportsTheScoreOnceAndSurvivesTheEnd)
{
    PlaceDots(1);
    Open();
    // The second press comes after the game has been reported and must not report it again.
    for (int press = 0; press < 2; ++press) {
        Click("Retry");
        StepSeconds(1);
    }
    EXPECT_THAT(finalScores, ElementsAre(10));
}

} // namespace
} // namespace BlockPuzzle
