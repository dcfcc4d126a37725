/*
 * Checks the rules of the block puzzle and the form in which a game is stored, without opening a
 * game. Shapes are parsed from rows of text and turned into their orientations, bombs are counted
 * from the move number, and documents are built, written as text and parsed back. The tests share
 * no state, so each can run alone.
 */
#include "Games/PVE/BlockPuzzle/Rules/Rules.h"

#include "Games/PVE/BlockPuzzle/Rules/Shapes.h"
#include "Games/PVE/BlockPuzzle/Save/GameDocument.h"
#include "Support/LoggedErrors.h"

#include <gmock/gmock.h>

namespace BlockPuzzle {
namespace {

using namespace testing;
using Engine::Color;
using enum Lattice;

TEST(Shapes, AreReadFromTheirFirstCell)
{
    // The first filled cell in reading order becomes the origin, so a cell to its lower left gets
    // a negative column.
    EXPECT_EQ(ParseShape({" #", "##"}, Square), (Shape{{0, 0}, {1, -1}, {1, 0}}));
    // A hexagon column is two characters wide: characters 1 and 3 of the top row give columns 0
    // and 1, characters 0 and 4 of the next give 0 and 2.
    EXPECT_EQ(ParseShape({" # #", "#   #"}, Hexagon), (Shape{{0, 0}, {0, 1}, {1, 0}, {1, 2}}));
    EXPECT_THROW(ParseShape({"  "}, Square), std::invalid_argument);
    // Hexagon rows are staggered by one character, so two cells straight below each other fit no
    // lattice position.
    EXPECT_THROW(ParseShape({"#", "#"}, Hexagon), std::invalid_argument);
}

TEST(Shapes, ComeInEachOrientationOnce)
{
    // Mirror images count as well as turns: the square L has 4 turns times 2 mirrors, the last
    // hexagon piece 6 times 2. Symmetry lowers the count, down to 1 for the two by two block.
    const struct {
        Lattice lattice;
        std::vector<std::string> rows;
        size_t orientations;
    } cases[] = {
        {Square, {"##", "##"}, 1},      {Square, {"###"}, 2},    {Square, {"## ", " ##"}, 4},
        {Square, {"###", "#"}, 8},      {Hexagon, {"# # #"}, 3}, {Hexagon, {"# #", " #"}, 2},
        {Hexagon, {"# # #", " #"}, 12},
    };
    for (const auto& c : cases)
        EXPECT_THAT(Orientations(ParseShape(c.rows, c.lattice), c.lattice), SizeIs(c.orientations)) << c.rows[0];
}

TEST(Bombs, ComeEveryFifthMoveInGrowingNumbersUpToTen)
{
    // The number added grows by one after each 50 moves, so move 50 still adds 1 and move 55 adds
    // 2. At move 105 three are due, but with 9 present the limit of ten leaves room for one.
    const struct {
        int move, present, added;
    } cases[] = {{4, 0, 0}, {5, 0, 1}, {50, 0, 1}, {55, 0, 2}, {100, 0, 2}, {105, 0, 3}, {105, 9, 1}, {105, 10, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(NewBombCount(c.move, c.present), c.added) << "move " << c.move << ", " << c.present << " bombs";
}

TEST(Document, HasItsFixedElementsThenOneForEachCellAndBomb)
{
    GameDocument document;
    document.SetCellColor(2, 3, {1, 1, 1});
    document.SetBomb(2, 3, 9);
    document.SetBomb(0, 1, 6);
    // A second value for the same cell replaces the first instead of adding an element, and the
    // alpha of 0.3 is not written.
    document.SetCellColor(2, 3, {0.77f, 0.5f, 0, 0.3f});
    document.SetBomb(2, 3, 8);
    document.RemoveBomb(0, 1);
    // Removing a bomb that was never set must change nothing.
    document.RemoveBomb(7, 7);

    EXPECT_EQ(document.Text(), R"(<resources>
  <totalScore score="" />
  <currentScore score="0" />
  <timerValue time="" />
  <currentMode modeId="" />
  <suggestedObject1 objectName="" />
  <suggestedObject2 objectName="" />
  <suggestedObject3 objectName="" />
  <block row="2" col="3">
    <color r="0.77" g="0.5" b="0" />
  </block>
  <bomb row="2" col="3" number="8" />
</resources>)");
}

TEST(Document, KeepsColoursExactlyThroughItsText)
{
    // A third has no finite decimal form, and 1e-7 would become 0 if the text kept only a few
    // decimals.
    const Color color{1.0f / 3, 254 / 255.0f, 1e-7f};
    GameDocument document;
    document.SetCellColor(0, 0, color);
    EXPECT_EQ(GameDocument::Parse(document.Text())->CellColor(0, 0), color);
}

TEST(Document, LogsWhatIsDamagedButNotWhatIsEmpty)
{
    const auto document = GameDocument::Parse(R"(<resources><currentScore score="12x"/><timerValue time=""/>
        <block row="0" col="0"><color r="1" b="1"/></block><bomb row="0" col="0"/></resources>)");
    EXPECT_FALSE(document->Read(GameDocument::Number::TimerValue));
    EXPECT_THAT(Testing::TakeErrors(), IsEmpty());

    EXPECT_FALSE(document->Read(GameDocument::Number::CurrentScore));
    EXPECT_FALSE(document->CellColor(0, 0));
    EXPECT_FALSE(document->Bomb(0, 0));
    EXPECT_FALSE(GameDocument::Parse("<resources><block"));
    // One error for each damaged read above: the score "12x", the colour without g, the bomb
    // without a number and the text that breaks off.
    EXPECT_THAT(Testing::TakeErrors(), AllOf(SizeIs(4), Each(HasSubstr("damaged"))));
}

} // namespace
} // namespace BlockPuzzle
