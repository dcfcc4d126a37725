/*
 * Fills the crate with random fruit until the game ends, then checks that the pile comes to a
 * standstill without sinking into the walls, the floor or one another. SetUp does the filling once
 * for each seed. The test then forces a largest fruit into a corner and demands rest a second
 * time.
 */
#include "FruitStage.h"

namespace Synthetic2048 {
namespace {

class FruitPile : public FruitStage, public testing::WithParamInterface<int> {
protected:
    /// Drops fruit anywhere until the pile reaches the line.
    void SetUp() override
    {
        Random::Seed(GetParam());
        Play(0);
        while (AwaitFruit())
            DropAt(Random::Float(-kWall, kWall));
    }

    /// How far the worst fruit reaches into a wall or the floor.
    static float DepthInWalls()
    {
        float depth = 0;
        for (const ItemCtrl* fruit : Pile()) {
            const Vec2 place = PlaceOf(*fruit);
            // A fruit of radius 50 at x = 500 reaches 50 + 500 - 528 = 22 into the wall.
            depth = std::max(depth, Radius(fruit->lv) + std::max(std::abs(place.x) - kWall, Floor() - place.y));
        }
        return depth;
    }

    static float DeepestOverlap()
    {
        float depth = 0;
        const std::vector<ItemCtrl*> pile = Pile();
        for (const ItemCtrl* a : pile) {
            for (const ItemCtrl* b : pile) {
                if (a != b)
                    depth = std::max(depth, Radius(a->lv) + Radius(b->lv) - glm::distance(PlaceOf(*a), PlaceOf(*b)));
            }
        }
        return depth;
    }

    static std::vector<Vec2> Places()
    {
        std::vector<Vec2> places;
        for (const ItemCtrl* fruit : Pile())
            places.push_back(PlaceOf(*fruit));
        return places;
    }

    void ExpectToComeToRest()
    {
        const auto stillForASecond = [this] {
            const std::vector<Vec2> before = Places();
            StepSeconds(1);
            return Places() == before;
        };
        int seconds = 0;
        // Fails in the twentieth second with motion. The assertion leaves just this method, so the
        // caller goes on.
        while (!stillForASecond())
            ASSERT_LT(++seconds, 20);
        EXPECT_LT(DepthInWalls(), 2);
        EXPECT_LT(DeepestOverlap(), 3);
    }
};

TEST_P(FruitPile, AFullCrateComesToRestAlsoAfterTheLargestFruitIsMadeInItsCorner)
{
    ExpectToComeToRest();

    // The largest fruit starts where one a level smaller would touch wall and floor, so it begins
    // inside both.
    const float half = Radius(kTopLevel - 1);
    Put(kTopLevel, {kWall - half, Floor() + half});
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        ASSERT_LT(DepthInWalls(), Radius(0)) << "in frame " << frame;
    }
    ExpectToComeToRest();
}

INSTANTIATE_TEST_SUITE_P(Seeds, FruitPile, testing::Values(1, 2, 3));

} // namespace
} // namespace Synthetic2048
