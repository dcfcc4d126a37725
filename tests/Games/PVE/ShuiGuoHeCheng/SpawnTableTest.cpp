/*
 * Checks how the level of the next fruit is drawn, first on small hand-made tables and then on the
 * table the real scene carries. The last test follows the draw through ShowNextItem, where the
 * largest fruit made so far decides which levels are offered.
 */
#include "FruitStage.h"

#include <set>

namespace Synthetic2048 {
namespace {

using namespace testing;
using SpawnTable = FruitStage;

TEST_F(SpawnTable, DrawsByWeightFromTheFirstGroupOfThatLevel)
{
    // Both groups are for level 2, and the first must win. Its weights 1, 0 and 3 send draw 0 to
    // level 5 and draws 1 to 3 to level 7.
    ProbabilityConfig config{.BallProbility = {{{4, {{5, 1}, {6, 0}, {7, 3}}}, 2}, {{1, {{9, 1}}}, 2}}};
    EXPECT_EQ(config.Get(8), 0) << "no group has been selected yet";
    EXPECT_THAT(Testing::TakeErrors(), ElementsAre(HasSubstr("??? num == 0")));

    EXPECT_EQ(config.GetBall(2).ProbabilitySum, 4);
    for (const auto& [drawn, level] : {std::pair(0, 5), {1, 7}, {3, 7}})
        EXPECT_EQ(config.GetNum(drawn), level);
    for (int draws = 0; draws < 20; ++draws)
        EXPECT_EQ(config.Get(8), 5) << "a level without a group gets the first entry of the last one";
}

TEST_F(SpawnTable, ReadsTwelveEntriesAtMost)
{
    // Thirteen entries of weight 1: draw 11 falls to the twelfth, and draw 12 would need the
    // thirteenth, which is not read.
    const ProbabilityConfig config{.FirstProbility = {13, std::vector<LvProbability>(13, {3, 1})}};
    EXPECT_EQ(config.GetFirstNum(11), 3);
    EXPECT_EQ(config.GetFirstNum(12), 0);
    EXPECT_THAT(Testing::TakeErrors(), ElementsAre(HasSubstr("??? num == 12")));
}

TEST_F(SpawnTable, HasASoundGroupForEveryLevelWhoseFruitsWaitClearOfTheLine)
{
    Load();
    const float room = PlaceOf(Game().NextItem).y - Line();
    for (int highest = 0; highest < std::ssize(Game().Items); ++highest) {
        SCOPED_TRACE(highest);
        const ProbabilityGroup group = Game().Config.GetBall(highest);
        int sum = 0;
        for (const LvProbability& entry : group.Group) {
            sum += entry.probability;
            EXPECT_LE(entry.lv, highest);
            EXPECT_LT(Radius(entry.lv) + 20, room);
        }
        EXPECT_GT(sum, 0);
        // A stated sum above the real one would allow draws that no entry answers.
        EXPECT_EQ(sum, group.ProbabilitySum);
    }
}

TEST_F(SpawnTable, WidensAsLargerFruitIsMade)
{
    Load();
    const auto offered = [] {
        std::set<int> levels;
        for (int draws = 0; draws < 100; ++draws) {
            Game().ShowNextItem();
            levels.insert(Game().NextItem->lv);
        }
        return levels;
    };
    EXPECT_THAT(offered(), ElementsAre(0));
    // Placing the fruit is enough to raise the highest level.
    PutOnFloor(6, 0);
    EXPECT_THAT(offered(), ElementsAre(0, 1, 2, 3, 4));
}

} // namespace
} // namespace Synthetic2048
