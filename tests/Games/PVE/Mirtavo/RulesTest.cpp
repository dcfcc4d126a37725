/*
 * Checks the rules of the candy game without a screen, from single boards up to whole levels.
 * Boards are written and read as pictures of digits, so expected results can be compared as text.
 * The round test follows waves, goals and moves through a full game. The level tests load levels 3
 * to 48 and let CandyPlayers of differing skill finish them, which turns fairness and difficulty
 * into numbers. Seeds are fixed, so a failure repeats.
 */
#include "CandyPlayer.h"
#include "Games/PVE/Mirtavo/Kit/Levels.h"
#include "Support/Stage.h"

#include <fmt/core.h>

#include <numeric>

namespace Mirtavo {
namespace {

using Picture = std::vector<std::string>; // a digit for each candy, '.' for a gap

Board BoardOf(const Picture& picture)
{
    // The shape is the picture with its digits turned into '#', while the gaps stay as they are.
    Shape shape = picture;
    for (std::string& row : shape)
        std::replace_if(row.begin(), row.end(), ::isdigit, '#');
    // The board deals itself candies on creation. They are all overwritten below, so the seed does
    // not matter for the cells, just for candies that fall in later.
    Board board(shape, kCandyKinds, 1);
    for (const Cell cell : board.Cells())
        board.Put(cell, static_cast<Candy>(picture[cell.row][cell.column] - '0'));
    return board;
}

// The reverse of BoardOf. Cells yields no gaps, so those keep their '.', and value() throws if a
// cell should hold no candy.
Picture PictureOf(const Board& board)
{
    Picture picture(board.Rows(), std::string(board.Columns(), '.'));
    for (const Cell cell : board.Cells())
        picture[cell.row][cell.column] = static_cast<char>('0' + static_cast<int>(board.At(cell).value()));
    return picture;
}

TEST(CandyBoard, ScoresStraightRunsByLengthAndWave)
{
    // Three, four and five in a row give 60, 120 and 200, and a gap breaks a run. The wave
    // multiplies the points, 3 * 60 = 180 in the third, but by no more than four: the ninth gives
    // 240.
    const struct {
        Picture picture;
        int wave, points;
    } cases[] = {
        {{"00100", "12321", "21012"}, 1, 0},   {{"00.00", "12321", "21012"}, 1, 0},
        {{"12000", "12321", "21012"}, 1, 60},  {{"00001", "12321", "21012"}, 1, 120},
        {{"00000", "12321", "21012"}, 1, 200}, {{"00012", "02321", "01012"}, 1, 120}, // a corner is two runs
        {{"12000", "12321", "21012"}, 3, 180}, {{"12000", "12321", "21012"}, 9, 240},
    };
    for (const auto& c : cases) {
        const Clearing clearing{.wave = c.wave, .runs = BoardOf(c.picture).Runs()};
        EXPECT_EQ(clearing.Points(), c.points) << c.picture[0] << " in wave " << c.wave;
    }
}

TEST(CandyBoard, AllowsJustTheSwapsOfNeighboursThatMakeARun)
{
    for (uint32_t seed = 0; seed < 20; ++seed) {
        const Board board({".####", "##.##", "#####", "#####"}, 4, seed);
        for (const Cell from : board.Cells()) {
            for (const Cell to : board.Cells()) {
                Board after = board;
                after.Exchange({from, to});
                // Compares the answer with brute force: the pair is exchanged on a copy, which
                // must then contain a run. Taking both loops over all cells also covers distant
                // pairs and a cell with itself.
                ASSERT_EQ(board.IsLegal({from, to}), from.Touches(to) && !after.Runs().empty()) << "seed " << seed;
            }
        }
        // The loops above skip gaps and places off the board. Here (2, 1) is a gap, and column 5
        // lies beyond the last one.
        EXPECT_FALSE(board.IsLegal({{2, 0}, {2, 1}}));
        EXPECT_FALSE(board.IsLegal({{4, 2}, {5, 2}}));
    }
}

TEST(CandyBoard, CandiesFallPastGapsAndNewOnesComeFromAbove)
{
    Board board = BoardOf({".123", "4234", "5.01", "0012"});
    const Cell cleared[] = {{0, 3}, {1, 3}, {0, 2}};
    // In column 0 the 4 drops from row 1 to row 3, and two new candies fill rows 2 and 1. Row 0
    // there is a gap, so the new ones start from rows 0 and -1. In column 1 the 2 passes the gap
    // in row 2.
    const std::vector<Fall> falls = board.Clear(cleared);

    using testing::MatchesRegex;
    EXPECT_THAT(PictureOf(board), testing::ElementsAre(MatchesRegex("[.][0-5]23"), MatchesRegex("[0-5]134"),
                                                       MatchesRegex("[0-5][.]01"), "4212"));
    std::vector<std::string> ways;
    for (const Fall& fall : falls) {
        EXPECT_EQ(board.At(fall.to), fall.candy);
        ways.push_back(
            fmt::format("{}: {} to {}{}", fall.to.column, fall.from.row, fall.to.row, fall.isNew ? "*" : ""));
    }
    // The falls come column by column and from the bottom up, although the cleared cells were
    // given in another order.
    EXPECT_THAT(
        ways, testing::ElementsAre("0: 1 to 3", "0: 0 to 2*", "0: -1 to 1*", "1: 1 to 3", "1: 0 to 1", "1: -1 to 0*"));
}

TEST(CandyBoard, ShufflesItsOwnCandiesIntoAMoveOrElseDealsAnew)
{
    // Equal for two boards that hold the same candies in whatever places. It joins exactly three
    // rows.
    const auto sorted = [](const Board& board) {
        const Picture picture = PictureOf(board);
        std::string all = picture[0] + picture[1] + picture[2];
        std::sort(all.begin(), all.end());
        return all;
    };
    const struct {
        Picture picture;
        // The first board has three of each of four kinds, enough for a run. The second has two of
        // each of six, so no arrangement allows a move and new candies must be dealt.
        bool keepsCandies;
    } cases[] = {{{"0123", "2301", "0123"}, true}, {{"0123", "4501", "2345"}, false}};
    for (const auto& c : cases) {
        Board board = BoardOf(c.picture);
        ASSERT_TRUE(board.LegalSwaps().empty());
        const std::string before = sorted(board);
        board.Shuffle();
        EXPECT_FALSE(board.LegalSwaps().empty());
        EXPECT_TRUE(board.Runs().empty());
        EXPECT_EQ(sorted(board) == before, c.keepsCandies);
    }
    // Two by two cells have no room for a run of three, so dealing again could not help either.
    EXPECT_THROW(Board({"##", "##"}, 5, 1), std::invalid_argument);
}

TEST(CandyRound, NumbersTheWavesOfAMoveAndCountsEachCandyOnce)
{
    // More than 40 moves can clear, so the goals never end the round early and it uses up its
    // moves.
    constexpr int kWanted = 10'000;
    Round round({1, Shape(6, "######"), 4, 40, {{kWanted, kWanted, kWanted, kWanted}}});
    CandyPlayer player(CandyPlayer::kGood);
    int replaced = 0, inRuns = 0, longestCascade = 0;
    while (round.TrySwap(player.Choose(round))) {
        for (int wave = 1; const std::optional<Clearing> clearing = round.ClearRuns(); ++wave) {
            EXPECT_EQ(clearing->wave, wave);
            longestCascade = std::max(longestCascade, wave);
            for (const Fall& fall : clearing->falls)
                replaced += fall.isNew;
            // A candy where two runs cross is counted twice here but replaced once: a corner of
            // two threes adds 6 to this sum and 5 to the other.
            for (const Mirtavo::Run& run : clearing->runs)
                inRuns += static_cast<int>(run.cells.size());
        }
        // Choose takes a remainder by the number of legal swaps, so a move must begin with at
        // least one.
        round.ShuffleIfStuck();
    }
    ASSERT_GT(longestCascade, 1);
    ASSERT_GT(inRuns, replaced) << "no runs crossed";
    const auto& left = round.GoalsLeft().counts;
    // Whatever is no longer wanted must equal the number of new candies. Counting crossings twice
    // would make the sum too small.
    EXPECT_EQ(std::accumulate(left.begin(), left.end(), replaced), 4 * kWanted);
    EXPECT_EQ(round.MovesLeft(), 0);
}

class CandyLevels : public Testing::Stage {};

TEST_F(CandyLevels, EachOpensWithAMoveNoRunAndGoalsThatItsColoursAllow)
{
    for (int number = 3; number <= 48; ++number) {
        SCOPED_TRACE(number);
        const Level level = LoadLevel(number);
        const Round round(level);
        EXPECT_FALSE(round.IsOver());
        EXPECT_GT(level.topScore, 0);
        EXPECT_TRUE(round.GetBoard().Runs().empty());
        EXPECT_FALSE(round.GetBoard().LegalSwaps().empty());
        EXPECT_LE(round.GetBoard().Columns(), 8); // what the screen holds
        EXPECT_LE(round.GetBoard().Rows(), 9);
        // The matcher alone would also accept a level without goals; it sets just the upper limit
        // of three wanted kinds.
        EXPECT_THAT(level.goals.counts, testing::Contains(testing::Gt(0)).Times(testing::Le(3)));
        // A kind that the level does not deal could not be collected, so it may not be wanted.
        for (int kind = level.colours; kind < kCandyKinds; ++kind)
            EXPECT_EQ(level.goals.counts[kind], 0);
    }
}

// Two versions of the client may meet in a match.
TEST_F(CandyLevels, OpenWithTheSameBoardOnEveryDevice)
{
    // Two literal rows are enough to notice a change in the level or in the way its candies are
    // dealt.
    EXPECT_THAT(PictureOf(Round(LoadLevel(3)).GetBoard()), testing::IsSupersetOf({"1322001", "4401312"}));
}

// A win ends the level, so without the bonus for spare moves a careless player would score as much.
TEST_F(CandyLevels, LetTheBetterPlayerWinMostMatches)
{
    const auto scoreOf = [](const Level& level, CandyPlayer player) {
        Round round(level);
        const int points = player.Finish(round);
        return points + (round.IsWon() ? Round::kGoalsBonus + round.MovesLeft() * Round::kSpareMoveBonus : 0);
    };
    int wins = 0, matches = 0;
    for (int number = 3; number <= 48; ++number) {
        const Level level = LoadLevel(number);
        for (uint32_t seed = 0; seed < 5; ++seed, ++matches) {
            // Both players start from the same board and seed, so skill alone differs. A tie does
            // not count as a win.
            wins += scoreOf(level, CandyPlayer(CandyPlayer::kGood, seed)) >
                    scoreOf(level, CandyPlayer(CandyPlayer::kCareless, seed));
        }
    }
    // Five matches on each of 46 levels make 230, so at least 139 must be won.
    EXPECT_GT(wins, matches * 3 / 5);
}

TEST_F(CandyLevels, CanAllBeWonAndGrowHarder)
{
    constexpr int kTries = 20, kLevelsInTier = 12;
    // Levels 3 to 14 form the first tier, and 39 to 48 the last. That one has ten levels instead
    // of twelve, so tries are counted per tier and rates are compared.
    std::array<double, 4> wins{}, tries{};
    for (int number = 3; number <= 48; ++number) {
        const Level level = LoadLevel(number);
        int levelWins = 0;
        for (uint32_t seed = 0; seed < kTries; ++seed) {
            Round round(level);
            CandyPlayer(CandyPlayer::kMiddling, seed).Finish(round);
            levelWins += round.IsWon();
        }
        EXPECT_GE(levelWins, 3) << "level " << number;
        wins[(number - 3) / kLevelsInTier] += levelWins;
        tries[(number - 3) / kLevelsInTier] += kTries;
    }
    EXPECT_GT(wins[0] / tries[0], 0.85);
    for (size_t tier = 1; tier < wins.size(); ++tier)
        EXPECT_LT(wins[tier] / tries[tier], wins[tier - 1] / tries[tier - 1] - 0.05) << "tier " << tier;
}

} // namespace
} // namespace Mirtavo
