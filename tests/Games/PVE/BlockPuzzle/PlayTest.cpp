#include "Engine/Os/Preferences.h"
#include "Engine/UI/Canvas.h"
#include "Player.h"

namespace BlockPuzzle {
namespace {

using namespace Engine;
using namespace testing;

/// The top row and the left column, but for the cell where they cross.
bool AlmostACross(int row, int column)
{
    // At the crossing cell both sides are true, so it stays open. On the square board 9 + 9 = 18
    // cells are filled, and one dot at {0, 0} completes both lines.
    return (row == 0) != (column == 0);
}

TEST_P(EitherBoard, EveryPieceLandsOnTheCellsThatItsPicturesCover)
{
    Begin();
    for (const Template& source : Tray().blockList) {
        SCOPED_TRACE(source->Name());
        // The dot in the second slot keeps the tray from being empty, so no refill mixes into the
        // test.
        Arrange(Nowhere, {source->Name(), "Dot_0", ""});
        const Block& piece = *Tray().PieceIn(0);
        const SpritePtr picture = piece.Picture();
        Lift(0);
        CarryTo({3, 4});

        // Taken while the piece is still held, because it leaves the tray when it lands. Children
        // without a picture are not blocks of the piece.
        std::vector<Vec2> shown;
        for (const SceneObject& child : piece.Object().Child(Block::kContainer).Children()) {
            if (child.Find<Image>())
                shown.push_back(CenterOf(child));
        }
        Release();

        // Must stop the test on a difference, since the loop below takes one entry of shown for
        // each filled cell. It also relies on both lists having the same order.
        ASSERT_EQ(FilledCount(), std::ssize(shown));
        auto place = shown.begin();
        for (const BlockData& cell : Board().BlockList) {
            if (!cell.isFilled)
                continue;
            EXPECT_LT(glm::distance(CenterOf(cell.block->Object()), *place++), 1);
            EXPECT_EQ(cell.block->sprite, picture);
            EXPECT_EQ(cell.block->color, kWhite);
        }
        EXPECT_EQ(Game().Score, 10 * FilledCount());
        Step(2);
    }
}

TEST_P(EitherBoard, IsPlayedUntilNoPieceFits)
{
    Begin();
    Player careful(*this, Player::Style::Careful), careless(*this, Player::Style::Careless);
    // Careful play keeps the board open for up to 40 moves. The careless player then clutters it,
    // so that the game comes to an end.
    for (int move = 0; move < 40 && careful.MakeMove(); ++move) {
    }
    while (careless.MakeMove()) {
    }

    EXPECT_EQ(TextOf("Reason"), "No Space to fit any block!");
    // The reason is fully shown before the score is reported, which follows within the next 1.5
    // seconds.
    ASSERT_TRUE(StepUntil([] { return Object("ReasonPanel").LocalScale().x == 1; }));
    EXPECT_THAT(finalScores, IsEmpty());
    StepSeconds(1.5);
    EXPECT_THAT(finalScores, ElementsAre(Game().Score));
    EXPECT_EQ(scores.back(), Game().Score);
}

TEST_F(SquareBoard, HintsOnlyWhereAllOfThePieceFitsAndSendsItBackElsewhere)
{
    Arrange([](int row, int column) { return row == 5 && column == 5; }, {"Bar3_0", "", ""});
    const std::vector<std::string> before = Looks();
    const SceneObject& piece = Tray().PieceIn(0)->Object();
    const Box resting = ScreenBounds(piece.Child(Block::kContainer).Child(0));

    // The bar covers three columns. {5, 5} starts on the filled cell, {5, 3} reaches it with its
    // third block, and {0, 8} would need column 10, which is off the board.
    for (const Spot misfit : {Spot{5, 5}, Spot{5, 3}, Spot{0, 8}}) {
        Lift(0);
        // Each round first shows a hint where the piece fits, so the check after it proves that
        // moving away removes the hint again.
        CarryTo({2, 2});
        for (const int column : {2, 3, 4})
            EXPECT_EQ(Cell({2, column}).block->color.a, 0.5f);
        CarryTo(misfit);
        EXPECT_EQ(Looks(), before);
        Release();
        EXPECT_EQ(Looks(), before);
        EXPECT_EQ(ScreenBounds(piece.Child(Block::kContainer).Child(0)).min, resting.min);
    }
}

TEST_F(SquareBoard, ADialogOverTheTrayKeepsThePress)
{
    SceneObject& dialog = Spawn(R"({"name": "Dialog", "components": [{"type": "Canvas"}],
                                    "children": [{"from": "UI/Common/Shade"}]})");
    // The press lands on the shade above the piece, so the piece must not lift. Once the dialog is
    // hidden, the same press works.
    Lift(0);
    EXPECT_FALSE(Tray().PieceIn(0)->IsLifted());
    Release();
    dialog.SetActive(false);
    Lift(0);
    EXPECT_TRUE(Tray().PieceIn(0)->IsLifted());
}

TEST_F(SquareBoard, ClearsRowsAndColumnsAndReportsPieceAndLinesApart)
{
    const struct {
        std::function<bool(int, int)> filled;
        std::string piece;
        int points;
        std::string sound;
    } cases[] = {
        {[](int row, int column) { return row == 0 && column > 0; }, "Dot_0", 10 + 100, "Line"},
        {[](int row, int column) { return column == 0 && row > 0; }, "Dot_0", 10 + 100, "Line"},
        {AlmostACross, "Dot_0", 10 + 300, "Double"},
        {[](int row, int column) { return (row < 2) != (column < 2); }, "Box2_0", 40 + 1000, "Multi"},
    };
    for (const auto& c : cases) {
        Arrange(c.filled, {c.piece, "Dot_0", ""});
        scores.clear();
        ear.Forget();
        Move(0, {0, 0});
        EXPECT_EQ(FilledCount(), 0);
        EXPECT_EQ(TextOf("Score"), std::to_string(c.points));
        // The drop is reported first and the lines after it. In the last case that is 40, then
        // 1040 with two rows and two columns.
        EXPECT_THAT(scores, ElementsAre(_, c.points));
        EXPECT_THAT(ear.TakeNames(), ElementsAre("Place", StartsWith(c.sound)));
        EXPECT_EQ(Preferences::GetInt("lastscore_classic"), c.points);
    }
}

TEST_F(HexagonBoard, ClearsEachOfItsLinesInAllThreeDirections)
{
    ASSERT_THAT(Board().BlockList, SizeIs(61));
    // The three axes of the hexagon. Along the third, row and column grow together, so their
    // difference is constant, and adding 4 brings it into 0 to 8.
    const std::function<int(int, int)> directions[] = {[](int row, int) { return row; },
                                                       [](int, int column) { return column; },
                                                       [](int row, int column) { return column - row + 4; }};
    for (const auto& lineOf : directions) {
        for (int line = 0; line < 9; ++line) {
            std::vector<Spot> spots;
            for (const BlockData& cell : Board().BlockList) {
                if (lineOf(cell.rowId, cell.columnId) == line)
                    spots.push_back({cell.rowId, cell.columnId});
            }
            // The middle line has 9 cells and the outermost have 5.
            ASSERT_THAT(spots, SizeIs(9 - std::abs(line - 4)));
            const Spot first = spots.front(), last = spots.back();
            const auto isEnd = [&](int row, int column) {
                return (row == first.row && column == first.column) || (row == last.row && column == last.column);
            };
            // Both ends stay open, so the first dot completes nothing and scores 10. The second
            // adds 10 + 100 for a total of 120.
            Arrange([&](int row, int column) { return lineOf(row, column) == line && !isEnd(row, column); },
                    {"Dot_0", "Dot_0", "Dot_0"});

            Move(0, first);
            EXPECT_EQ(Game().Score, 10);
            Move(1, last);
            EXPECT_EQ(Game().Score, 120);
            EXPECT_EQ(FilledCount(), 0);
        }
    }
}

TEST_F(HexagonBoard, OutlinesAPieceOnlyWhileItIsCarried)
{
    const SceneObject& outline = Tray().PieceIn(1)->Object().Child("blocksContainer/Outline");
    EXPECT_FALSE(outline.IsActive());
    Lift(1);
    EXPECT_TRUE(outline.IsActive());
    Release();
    EXPECT_FALSE(outline.IsActive());
}

TEST_F(SquareBoard, ADropDuringAClearWaitsForIt)
{
    Arrange(AlmostACross, {"Dot_0", "Bar2_0", "Dot_0"});
    Put(0, {0, 0});
    // The bar lands on {0, 8} and {0, 9} while they still belong to the running clear. It has to
    // stay there afterwards, with its 20 points and its move counted.
    Put(1, {0, 8}); // the last cells to be cleared
    ASSERT_TRUE(Cell({0, 9}).isFilled);
    StepSeconds(1.2);

    EXPECT_EQ(Game().Score, 10 + 300 + 20);
    EXPECT_EQ(FilledCount(), 2);
    EXPECT_THAT(Cell({0, 9}).block->sprite->Path(), HasSubstr("Gem"));
    EXPECT_EQ(Game().TotalMoves, 2);
}

TEST_F(SquareBoard, FindsRoomThatAClearIsAboutToMake)
{
    // A chequered board has no two open cells side by side. The bar of five fits only into row 0,
    // and only after that row has been cleared, so an early test for room would end the game
    // wrongly.
    Arrange([](int row, int column) { return row == 0 ? column > 0 : Chequered(row, column); },
            {"Dot_0", "Dot_0", "Bar5_0"});
    Put(0, {0, 0});
    Put(1, {5, 5});
    StepSeconds(4);
    EXPECT_THAT(TrayNames(), ElementsAre("", "", "Bar5_0"));
    EXPECT_THAT(finalScores, IsEmpty());
}

TEST_F(SquareBoard, KeepsTheCarriedPieceWhileTheTrayIsTestedAndClosesUp)
{
    Game().upcomingBlockFillMode = UpcomingBlockFillMode::AddNewOnAnyUse;
    Arrange(AlmostACross, {"Dot_0", "Bar2_0", "Bar3_0"});
    Put(0, {0, 0});
    Lift(2);
    CarryTo({5, 5});
    // Lets the clear finish and the tray close up while the third piece is held. It must still
    // land where it is dropped, on {5, 5} to {5, 7}.
    StepSeconds(0.5);
    Release();
    Step(2);
    EXPECT_EQ(FilledCount(), 3);
    EXPECT_TRUE(Cell({5, 7}).isFilled);
    EXPECT_THAT(TrayNames(), ElementsAre("Bar2_0", Ne(""), Ne("")));
}

TEST_F(SquareBoard, RefillsTheTrayOnlyWhenItIsEmptyAndByWeight)
{
    // A piece's weight is the number of times its index appears in the pool.
    const auto entriesOf = [](std::string_view name) {
        return std::count_if(Tray().ProbabilityPool.begin(), Tray().ProbabilityPool.end(),
                             [&](int index) { return Tray().blockList[index]->Name() == name; });
    };
    for (const Template& source : Tray().blockList)
        EXPECT_EQ(entriesOf(source->Name()), source->Get<Block>().blockProbability);

    Arrange(Nowhere, {"Dot_0", "Dot_0", "Dot_0"});
    // Leaves one kind of piece to draw, so a refill is recognised by its name. Two used slots must
    // stay empty until the third is used too.
    Tray().ProbabilityPool = {1};
    Move(1, {0, 0});
    Move(0, {0, 1});
    EXPECT_THAT(TrayNames(), ElementsAre("", "", "Dot_0"));
    Move(2, {0, 2});
    EXPECT_THAT(TrayNames(), Each(Tray().blockList[1]->Name()));
    EXPECT_EQ(Data().GameDoc.PieceName(2), Tray().blockList[1]->Name() + "(Clone)");
}

TEST_F(SquareBoard, AnEmptyPoolIsAnErrorAndNoVerdict)
{
    Arrange(Nowhere, {"Dot_0", "", ""});
    Tray().ProbabilityPool.clear();
    Move(0, {0, 0});
    StepSeconds(3);
    // An empty tray has no piece that fits either, but that must not be taken for the end of the
    // game.
    EXPECT_THAT(Testing::TakeErrors(), Contains(HasSubstr("no piece to deal")));
    EXPECT_THAT(finalScores, IsEmpty());
}

TEST_P(EitherBoard, AnUndoOfTheVeryFirstMoveBringsBackTheOpening)
{
    Play(kLongGame);
    StepSeconds(0.4);
    const std::vector<std::string> opening = Looks();
    // There is no move to take back yet, so this must change nothing.
    Click("Undo");
    EXPECT_EQ(Looks(), opening);

    Move(0, {3, 4});
    ASSERT_NE(Looks(), opening);
    Click("Undo");
    EXPECT_EQ(Looks(), opening);
    EXPECT_FALSE(Game().btnUndo->IsActive());
}

TEST_P(EitherBoard, UndoesAClearingMoveExactly)
{
    Begin();
    Arrange([](int row, int column) { return (row == 0 || row == 4) && column > 2; }, {"Bar3_0", "Bar2_0", "Dot_0"});
    Move(0, {0, 0});
    Click("ThemeSwitch"); // pieces of both themes' tints
    Move(1, {4, 0});
    const std::vector<std::string> before = Looks();
    Move(2, {4, 2}); // clears, and refills the tray
    // The first bar completes row 0 for 30 + 100, the second adds 20, and the dot completes row 4
    // for 10 + 100. The undo takes back the last 110, but the best score stays at 260.
    ASSERT_EQ(Game().Score, 130 + 20 + 110);

    Click("Undo");
    EXPECT_EQ(Looks(), before);
    EXPECT_EQ(Game().Score, 150);
    EXPECT_EQ(Game().BestScore, 260);
}

TEST_F(SquareBoard, AnUndoKeepsTheLinePointsOfTheMoveBefore)
{
    Arrange(AlmostACross, {"Dot_0", "Dot_0", "Dot_0"});
    Put(0, {0, 0});
    Put(1, {5, 5});
    // Has no effect, since the first move is still being worked out. Only the later undo counts,
    // and it takes back the second dot alone.
    Click("Undo"); // in mid-move
    ASSERT_TRUE(StepUntil([] { return Game().TotalMoves == 2; }));
    Click("Undo"); // while the score still counts up
    StepSeconds(1);
    EXPECT_EQ(FilledCount(), 0);
    // 10 for the first dot and 300 for its two lines. The state kept for the undo must already
    // include points that came after the drop.
    EXPECT_EQ(TextOf("Score"), "310");
    EXPECT_THAT(TrayNames(), ElementsAre("", "Dot_0", "Dot_0"));
}

TEST_F(SquareBoard, ThereIsNoUndoAfterTheEndAndFinishCutsTheWaitShort)
{
    // The dot leaves no two open cells side by side, so the bar cannot fit and the game ends. The
    // cells are 50 from the pattern and the dot.
    Arrange(Chequered, {"Dot_0", "Bar2_0", ""});
    Move(0, {0, 0});
    Click("Undo");
    EXPECT_EQ(FilledCount(), 51);
    // Reports at once instead of after the usual wait. When that wait is over, no second report
    // may follow.
    Click("Finish");
    EXPECT_THAT(finalScores, ElementsAre(10));
    StepSeconds(2);
    Click("Undo");
    EXPECT_EQ(FilledCount(), 51);
    EXPECT_THAT(finalScores, ElementsAre(10));
}

TEST_F(SquareBoard, ResumesFromTheDocumentWhenToldTo)
{
    Arrange(AlmostACross, {"Bar2_0", "Bar3_0", "Dot_0"});
    Move(1, {5, 5});
    const std::vector<std::string> before = Looks();
    Reopen(GameMode::classic, true);
    EXPECT_EQ(Looks(), before);
    // The wish to resume is used up by the opening, so the next game does not resume by accident.
    EXPECT_FALSE(Data().PlayFromLastStatus);
}

} // namespace
} // namespace BlockPuzzle
