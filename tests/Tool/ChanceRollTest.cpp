/*
 * Draws from weighted rolls under a fixed seed, so that the random results repeat from run to run.
 */
#include "Tool/ChanceRoll.h"

#include "Engine/Core/Random.h"

#include <gmock/gmock.h>

using namespace testing;
using Tool::ChanceRoll;

namespace {

ChanceRoll RollOf(bool takeAway, std::initializer_list<float> weights)
{
    Engine::Random::Seed(1);
    ChanceRoll roll(takeAway);
    for (const float weight : weights)
        roll.Add(weight);
    return roll;
}

TEST(ChanceRoll, ChoosesInProportionToTheWeights)
{
    ChanceRoll roll = RollOf(false, {1, 0, 3, 1});
    std::array<double, 4> counts{};
    for (int i = 0; i < 5000; ++i)
        ++counts.at(roll.Roll());
    // The weights add up to 5, so 5000 rolls give about 1000 for each unit of weight.
    EXPECT_THAT(counts, ElementsAre(DoubleNear(1000, 150), 0, DoubleNear(3000, 150), DoubleNear(1000, 150)));
}

TEST(ChanceRoll, TakesEachPossibilityAwayUntilNoneIsLeft)
{
    ChanceRoll roll = RollOf(true, {0, 2, 0, 1});
    EXPECT_THAT((std::array{roll.Roll(), roll.Roll()}), UnorderedElementsAre(1, 3));
    // Possibilities of weight 0 come last, in index order, and then -1.
    EXPECT_THAT((std::array{roll.Roll(), roll.Roll(), roll.Roll()}), ElementsAre(0, 2, -1));
    EXPECT_EQ(roll.Count(), 4);
}

} // namespace
