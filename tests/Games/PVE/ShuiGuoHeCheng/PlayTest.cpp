/*
 * Plays the running game with taps and drags and checks merging, scoring, dragging, supply,
 * effects and the quit dialog. Put and PutOnFloor lay out a pile without scoring, SupplyOnly fixes
 * the level of what comes next, and DropAt waits for that fruit before it taps. Results are read
 * back from the pile, the reported scores, the visible texts, the effect objects and the sounds
 * heard.
 */
#include "Engine/Os/Device.h"
#include "FruitStage.h"
#include "Support/Ear.h"

namespace Synthetic2048 {
namespace {

using namespace testing;

class FruitPlay : public FruitStage {
protected:
    void SetUp() override { Play(180); }

    // Counts the active children, since a finished effect stays under its parent as an inactive
    // object for later use.
    static int Showing(std::string_view parent)
    {
        int count = 0;
        for (const SceneObject& effect : Object(parent).Children())
            count += effect.IsActive();
        return count;
    }

    Testing::Ear ear;
};

TEST_F(FruitPlay, OneDropMergesUpAChainAndScoresEachLevel)
{
    // Builds a tower from the floor up, each fruit touching the one below. The dropped 0 meets the
    // 0 on top, their 1 meets the next, and so on up to 4.
    float top = Floor();
    for (const int level : {3, 2, 1, 0}) {
        Put(level, {0, top + Radius(level)});
        top += 2 * Radius(level);
    }
    SupplyOnly(0);
    DropAt(0);
    StepSeconds(4);

    EXPECT_THAT(Levels(), ElementsAre(4));
    // The scores are running totals: the merges add 2, 4, 8 and 14.
    EXPECT_THAT(scores, ElementsAre(2, 6, 14, 28));
    EXPECT_EQ(TextOf("Score"), "28");
    EXPECT_EQ(Pile()[0]->Object().Get<Body>().Mass(), Game().Items[4].Mass);
    EXPECT_EQ(Pile()[0]->Object().Child("Picture").Get<Image>().sprite, Game().Items[4].sprite);
    // One landing and four merges, and no music beneath them.
    EXPECT_THAT(ear.Paths(), UnorderedElementsAre(AdPath::SOUND_DROP, AdPath::SOUND_HECHENG, AdPath::SOUND_HECHENG,
                                                  AdPath::SOUND_HECHENG, AdPath::SOUND_HECHENG));
}

TEST_F(FruitPlay, AFruitBetweenTwoOfItsLevelMergesOnce)
{
    // Neighbours are 1.9 radii apart, less than the 2 at which they would just touch, so the
    // middle one overlaps both at once.
    for (const float x : {-1.9f, 0.0f, 1.9f})
        PutOnFloor(2, x * Radius(2));
    Step();
    EXPECT_THAT(Levels(), ElementsAre(2, 3));
    // Either neighbour may be the one that merges, hence the absolute value. The midpoint is at
    // 0.95 radii, which the tolerance allows for.
    EXPECT_NEAR(std::abs(PlaceOf(*Pile()[1]).x), Radius(2), 10) << "at the midpoint";
    EXPECT_THAT(scores, ElementsAre(8));
}

TEST_F(FruitPlay, UsedFruitsDoNotPushTheirSuccessorInASlowFrame)
{
    // The pair overlaps by 2 units at the height where a level 6 fruit rests on the floor, so the
    // successor need not fall. The bystander's edge is 6 units to the right of the pair and would
    // show a shove.
    const float y = Floor() + Radius(6);
    Put(5, {-Radius(5) + 1, y});
    Put(5, {Radius(5) - 1, y});
    const ItemCtrl& bystander = PutOnFloor(1, 2 * Radius(5) + Radius(1) + 5);
    const Vec2 before = PlaceOf(bystander);
    runtime.Frame(0.3);
    EXPECT_THAT(Levels(), ElementsAre(1, 6));
    EXPECT_NEAR(PlaceOf(bystander).x, before.x, 1);
}

TEST_F(FruitPlay, TheLargestFruitsDoNotMerge)
{
    PutOnFloor(kTopLevel, -kWall + Radius(kTopLevel));
    Put(kTopLevel, {kWall - Radius(kTopLevel), Floor() + 2.5f * Radius(kTopLevel)});
    StepSeconds(2);
    EXPECT_THAT(Levels(), ElementsAre(kTopLevel, kTopLevel));
    EXPECT_THAT(finalScores, IsEmpty()) << "two of them fit below the line";
}

TEST_F(FruitPlay, TheDragFollowsTheFingerAndStopsAtTheWallsInAnyWindow)
{
    SupplyOnly(3);
    const ItemCtrl& fruit = Game().NextItem;
    Press(Pixel({0, 0}));
    for (const Vec2& window : {Vec2(540, 960), Vec2(1080, 2340), Vec2(1600, 700)}) {
        SCOPED_TRACE(window.x);
        Screen::Get().windowSize = window;
        Step();
        // The centre stops one radius short of the wall, so the fruit's edge meets it. The fingers
        // at 535 and -700 are beyond the walls.
        const float reach = kWall - Radius(3);
        for (const auto& [finger, expected] : {std::pair(-210.0f, -210.0f), {535.0f, reach}, {-700.0f, -reach}}) {
            MoveTo(Pixel({finger, -300}));
            EXPECT_NEAR(PlaceOf(fruit).x, expected, 0.5);
            EXPECT_NEAR(fruit.Object().Rect().AnchoredPosition().y, Center::ItemPosY, 0.01);
        }
    }
    EXPECT_THAT(Pile(), IsEmpty());
    Release();
    EXPECT_THAT(Levels(), ElementsAre(3));
}

TEST_F(FruitPlay, TheNextFruitComesAfterADelayInWhichTapsMoveNothing)
{
    DropAt(200);
    // Until the delay is over, NextItem still refers to the fruit that was just dropped.
    const ItemCtrl& first = Game().NextItem;
    Tap(Pixel({-300, 0}));
    EXPECT_NEAR(PlaceOf(first).x, 200, 0.5);
    EXPECT_EQ(Showing("Releases"), 2);

    StepSeconds(0.7);
    EXPECT_FALSE(Game().WaitingFruit());
    StepSeconds(0.1);
    ASSERT_TRUE(Game().WaitingFruit());
    EXPECT_NEAR(PlaceOf(Game().NextItem).x, 0, 0.01);
}

TEST_F(FruitPlay, AReleaseOverTheHeaderOnlyRipples)
{
    Click("Score");
    EXPECT_THAT(Pile(), IsEmpty());
    ASSERT_EQ(Showing("Touches"), 1);
    EXPECT_LT(glm::distance(CenterOf(Object("Touches").Child(0)), CenterOf(Object("Score"))), 1);
}

TEST_F(FruitPlay, EffectsReturnToTheirPoolsAndServeAFullTimeAgain)
{
    // The big fruit gives the dropped one something near to land on without a merge.
    Put(8, {0, Floor() + Radius(8)});
    SupplyOnly(0);
    DropAt(0);
    ASSERT_TRUE(StepUntil([] { return Showing("Bumps") == 1; }, 0.8));
    StepSeconds(3.1);
    EXPECT_EQ(Showing("Touches") + Showing("Bumps"), 0);
    EXPECT_EQ(Showing("Releases"), 1);
    StepSeconds(2);
    EXPECT_EQ(Showing("Releases"), 0);

    DropAt(400);
    StepSeconds(2.9);
    for (const char* parent : {"Touches", "Releases"}) {
        EXPECT_EQ(Showing(parent), 1);
        // A single child after the second drop proves that the first effect's object was used
        // again.
        EXPECT_EQ(Object(parent).ChildCount(), 1);
    }
}

TEST_F(FruitPlay, TheQuitDialogStopsSupplyDragAndDropButNotClockOrPhysics)
{
    DropAt(300);
    Click("Exit");
    ASSERT_TRUE(quitRequest);
    EXPECT_EQ(quitRequest->type, 2);
    StepSeconds(3);
    EXPECT_FALSE(Game().WaitingFruit());
    // The first fruit of a game has level 0, so this is its height at rest on the floor.
    EXPECT_NEAR(PlaceOf(*Pile()[0]).y, Floor() + Radius(0), 2);
    EXPECT_EQ(TextOf("Clock"), "02:57");

    CancelQuit();
    ASSERT_TRUE(AwaitFruit());
    Click("Exit");
    Drag(Pixel({-100, 0}), Pixel({-300, 0}));
    EXPECT_NEAR(PlaceOf(Game().NextItem).x, 0, 0.01);

    // The press that closes the dialog ends after the pause.
    Press(Pixel({-100, 0}));
    CancelQuit();
    Release();
    EXPECT_EQ(Pile().size(), 1);
    DropAt(-300);
    EXPECT_EQ(Pile().size(), 2);
}

} // namespace
} // namespace Synthetic2048
