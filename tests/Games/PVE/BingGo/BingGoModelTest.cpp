/*
 * Checks the rules of the bingo model without any scene. The deal tests compare cards, calls,
 * scores and offers with fixed figures, since two devices with the same seed must get the same
 * game. The rule tests share a fixture dealt with seed 7, whose first calls are known; they call
 * numbers, tap cells or mark them directly, and then read the model's score, props and cells.
 */
#include "Games/PVE/BingGo/Rules/BingGoModel.h"

#include <gmock/gmock.h>

#include <set>
#include <span>

namespace BINGGOGAME {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

BingGoModel Dealt(int seed)
{
    BingGoModel model;
    model.OnCreateGame(seed);
    model.OnCreateMap();
    return model;
}

// The order is column by column, five numbers each: with seed 2024 the first column is 2, 11, 8,
// 9, 1.
std::vector<int> CardOf(const BingGoModel& model)
{
    std::vector<int> numbers;
    for (const auto& column : model.numMap) {
        for (const BingGoNumItemData& cell : column)
            numbers.push_back(cell.numInfo.value);
    }
    return numbers;
}

std::vector<int> CallsOf(const BingGoModel& model)
{
    std::vector<int> numbers;
    for (const BingGoNumInfo& call : model.tarNumInfos)
        numbers.push_back(call.value);
    return numbers;
}

// The figures were worked out apart from this code. If they change, peers no longer meet the same game.
TEST(BingoDeal, GivesEveryDeviceTheSameCardAndCalls)
{
    const BingGoModel model = Dealt(2024);
    EXPECT_THAT(CardOf(model), ElementsAre(2, 11, 8, 9, 1, 20, 27, 29, 21, 24, 37, 40, 31, 38, 42, 46, 56, 59, 52, 47,
                                           72, 66, 61, 63, 62));
    EXPECT_THAT(CallsOf(model), ElementsAre(50, 40, 46, 38, 66, 59, 22, 52, 61, 37, 29, 74, 72, 2, 67, 20, 63, 48, 56,
                                            16, 1, 26, 24, 27, 8, 75, 47, 11));
}

TEST(BingoDeal, GivesEveryDeviceTheSameScoresPropsAndOffersForTheSameTaps)
{
    BingGoModel model = Dealt(2024);
    std::vector<int> totals;
    // The delays cover the different gains: the totals grow by 180, 120, 153, 143 and 180. The
    // uneven parts, such as the 3 in 153, must also be the same on every device.
    for (const float delay : {0.5f, 3.0f, 1.5f, 2.0f, 0.5f}) {
        model.NextTarNumInfo(0, 2.5f);
        model.OnClickOperation(model.GetItemData(model.CurrentCall())->pos, delay);
        totals.push_back(model.scoreData.score);
    }
    EXPECT_THAT(totals, ElementsAre(180, 300, 453, 596, 776));
    // This has to stop the test on failure, because `propList[1]` is read below.
    ASSERT_EQ(model.propList.size(), 2u);
    EXPECT_EQ(model.propList[0].type, EBuffType::Diamond);

    OnOperationMessage message;
    const PropBuffPtr g = model.OnUseProp(model.propList[1].guid, 1, message);
    std::vector<int> offers;
    for (const BingGoNumItemData& cell : g->data)
        offers.push_back(cell.numInfo.value);
    EXPECT_THAT(offers, ElementsAre(29, 52, 47, 61));
}

TEST(BingoDeal, NeverRepeatsANumberAndCallsMostOfTheCard)
{
    // Negative seeds are valid too.
    for (int seed = -100; seed < 100; ++seed) {
        SCOPED_TRACE(seed);
        const BingGoModel model = Dealt(seed);
        const std::vector<int> card = CardOf(model), calls = CallsOf(model);
        // A set drops duplicates, so equal sizes prove that no number is called twice.
        const std::set<int> called(calls.begin(), calls.end());
        EXPECT_EQ(std::set<int>(card.begin(), card.end()).size(), 25u);
        EXPECT_EQ(called.size(), calls.size());
        EXPECT_THAT(calls.size(), testing::AllOf(testing::Ge(25u), testing::Le(35u)));
        EXPECT_GE(std::ranges::count_if(card, [&](int number) { return called.contains(number); }), 20);
    }
}

/// The calls of this seed begin 6, 58, 67, 46, 26, 63, 68, and all are on its card.
class BingoRules : public testing::Test {
protected:
    // Not 0, so that a delay measured from the start of the game instead of from the call would
    // show.
    static constexpr float kCallTime = 10;

    // A failed `ASSERT_TRUE` leaves only this helper, not the test that called it.
    void Call(int count = 1)
    {
        while (count-- > 0)
            ASSERT_TRUE(model.NextTarNumInfo(kCallTime, kCallTime + 2.5f));
    }
    // Each column holds a range of 15 numbers: 15 gives column 0, 16 gives column 1, and 58 gives
    // 57 / 15 = 3. The number must be on the card, as the result is dereferenced.
    BingGoNumItemData& Cell(int number) { return *model.GetItemData(BingGoNumInfo{(number - 1) / 15, number}); }
    OnOperationMessage Tap(int number, float delay = 0.5f)
    {
        return model.OnClickOperation(Cell(number).pos, kCallTime + delay);
    }
    // Puts the prop straight into the list, so a test need not fill the bar first.
    PropBuffPtr Use(EBuffType type)
    {
        model.propList.push_back({42, type});
        OnOperationMessage message;
        return model.OnUseProp(42, kCallTime, message);
    }
    // Changes only the cells' state: no score, progress or prop comes of it.
    void MarkLine(int id)
    {
        for (const CellPos pos : model.GetLineFromID(id))
            model.GetItemData(pos).state = BingGoNumItemData::kMarked;
    }

    BingGoModel model = Dealt(7);
};

TEST_F(BingoRules, PresentsNeitherTheFirstEntryNorDeadOnes)
{
    model.SetTarNumInfoDeath(Cell(67).numInfo);
    model.SetTarNumInfoDeath(model.tarNumInfos.back());

    std::vector<int> presented;
    while (model.NextTarNumInfo(0, 1))
        presented.push_back(model.CurrentCall().value);
    // The three missing entries are the first, which is 6, the dead 67 and the dead last one. The
    // list must be long enough before its first two are read.
    ASSERT_EQ(presented.size(), model.tarNumInfos.size() - 3);
    EXPECT_THAT(std::span(presented).first(2), ElementsAre(58, 46));
}

TEST_F(BingoRules, ScoresATapByItsDelayAndByHowLongAgoItsNumberWasCalled)
{
    using enum EOperationGrade;
    // The call's window is 2.5 seconds, and the grade changes at 1.25, 1.875 and 2.5. A number
    // still scores while it is at most four entries behind the current call: 58 is the second
    // entry, so it counts after 5 calls and costs 30 after 6. For 6, the first entry, the limit
    // comes one call sooner.
    const struct {
        int calls, number;
        float delay;
        int least, most, progress;
        EOperationGrade grade;
    } cases[] = {
        {1, 58, 0, 180, 180, 75, Exellent},  {1, 58, 1.24f, 180, 180, 75, Exellent}, {1, 58, 1.25f, 150, 160, 50, Fast},
        {1, 58, 1.875f, 140, 150, 25, Slow}, {1, 58, 2.5f, 120, 120, 15, None},      {5, 58, 0, 120, 120, 15, None},
        {6, 58, 0, -30, -30, -10, None},     {4, 6, 0, 120, 120, 15, None},   // the entry that is never presented
        {5, 6, 0, -30, -30, -10, None},      {1, 67, 0, -30, -30, -10, None}, // the next call
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.number << " after " << c.calls << " calls and " << c.delay << " s");
        model = Dealt(7);
        // Starts above zero, since the total stops there and a loss of 30 points or 10 progress
        // would not show.
        model.scoreData = {1000, 10};
        Call(c.calls);
        const OnOperationMessage message = Tap(c.number, c.delay);
        EXPECT_GE(model.scoreData.score, 1000 + c.least);
        EXPECT_LE(model.scoreData.score, 1000 + c.most);
        EXPECT_EQ(model.scoreData.propPro, 10 + c.progress);
        EXPECT_EQ(message.grade, c.grade);
        // Only a tap that is penalised leaves its cell open.
        EXPECT_EQ(Cell(c.number).IsOpen(), c.most < 0);
    }
}

TEST_F(BingoRules, AMarkedCellScoresNoMoreAndTheTotalStopsAtZero)
{
    Call();
    Tap(58);
    EXPECT_FALSE(Tap(58).isScoreUpdate);
    EXPECT_EQ(model.scoreData, (GetScoreData{180, 75}));

    model.OnBingGoOperation(kCallTime);
    // A press without a complete line costs 120: 180 becomes 60, and the next press would go below
    // zero.
    EXPECT_EQ(model.scoreData, (GetScoreData{60, 0}));
    model.OnBingGoOperation(kCallTime);
    EXPECT_EQ(model.scoreData.score, 0);
}

TEST_F(BingoRules, AFullBarGrantsAPropUntilTwoAreHeld)
{
    // A tap at the default delay adds 75. The second brings 150, which fills the bar; it then
    // begins again at 0 and the surplus is lost. With two props held it stays at 0. The six calls
    // are all on the card of this seed.
    const struct {
        int progress;
        size_t props;
    } afterEachTap[] = {{75, 0}, {0, 1}, {75, 1}, {0, 2}, {0, 2}, {0, 2}};
    for (const auto& expected : afterEachTap) {
        Call();
        EXPECT_EQ(Tap(model.CurrentCall().value).isFullHouse, expected.props == 2);
        EXPECT_EQ(model.scoreData.propPro, expected.progress);
        ASSERT_EQ(model.propList.size(), expected.props);
    }

    OnOperationMessage message;
    const int64_t first = model.propList[0].guid, second = model.propList[1].guid;
    EXPECT_TRUE(model.OnUseProp(second, kCallTime, message));
    // The first use has removed the prop, so its guid finds nothing and the other prop stays.
    EXPECT_FALSE(model.OnUseProp(second, kCallTime, message));
    EXPECT_THAT(model.propList, ElementsAre(testing::Field(&BingGoPropItemData::guid, first)));
}

TEST_F(BingoRules, APressClaimsEachCompleteLineOnce)
{
    EXPECT_THAT(model.CheckBingGoDone(), IsEmpty());
    // Together with the centre, which counts without being marked here, these eight cells complete
    // two lines that cross at {4, 0}. Each line is worth 1200.
    for (const CellPos pos : {CellPos{4, 0}, {3, 1}, {1, 3}, {0, 4}, {4, 1}, {4, 2}, {4, 3}, {4, 4}})
        model.GetItemData(pos).state = BingGoNumItemData::kMarked;

    EXPECT_THAT(model.OnBingGoOperation(1).bingGoReslut, ElementsAre(5, 11));
    EXPECT_EQ(model.scoreData.score, 2400);
    EXPECT_EQ(model.GetItemData(CellPos{4, 0}).bingoCount, 2);
    EXPECT_EQ(model.GetItemData(kCentre).bingoCount, 1);

    EXPECT_THAT(model.OnBingGoOperation(2).bingGoReslut, IsEmpty());
    // Lines that were already claimed do not count again, so this press is a false one and costs
    // 120.
    EXPECT_EQ(model.scoreData.score, 2280);
}

TEST_F(BingoRules, ScoreDoubleDoublesGainsAndPenaltiesForTenSeconds)
{
    Call();
    Use(EBuffType::ScoreDouble);
    MarkLine(1);
    model.OnBingGoOperation(kCallTime + 1);
    EXPECT_EQ(model.scoreData.score, 2400);
    // The prop was used at 10 and lasts until 20. At 19.9 the wrong tap costs twice 30; at 20 it
    // costs 30 again.
    Tap(72, 9.9f);
    EXPECT_EQ(model.scoreData.score, 2340);
    Tap(72, 10);
    EXPECT_EQ(model.scoreData.score, 2310);
}

TEST_F(BingoRules, TheGPropOffersOnlyOpenCellsAndNeverAllOfFour)
{
    // Up to three open cells are all offered, four give only three, and five give four.
    const std::pair<int, size_t> openAndOffered[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 3}, {5, 4}};
    for (const auto& [open, offered] : openAndOffered) {
        SCOPED_TRACE(open);
        // These five lines cover the whole card, so the cells opened next are the only open ones,
        // whatever the last round left.
        for (int row = 0; row < kCardSize; ++row)
            MarkLine(row);
        for (int y = 0; y < open; ++y)
            model.numMap[1][y].state = BingGoNumItemData::kOpen;

        std::set<int> numbers;
        for (const BingGoNumItemData& cell : model.CreatePropGData()) {
            EXPECT_TRUE(cell.IsOpen());
            numbers.insert(cell.numInfo.value);
        }
        // The set holds distinct numbers, so a cell offered twice would make the count too small.
        EXPECT_EQ(numbers.size(), offered);
    }
}

} // namespace
} // namespace BINGGOGAME
