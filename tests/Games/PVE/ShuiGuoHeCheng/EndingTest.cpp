/*
 * Drives the fruit merging game to its various endings and checks that the score is settled once
 * and correctly. Games end by the clock, by fruit in the line near the top, or by the player
 * leaving. The tests place fruit directly or restrict the supply to one level, so that a merge or
 * a pile happens where they need it. The last test loads player data and checks the header.
 */
#include "FruitStage.h"
#include "Player.h"
#include "Server/ImageHost.h"

namespace Synthetic2048 {
namespace {

using namespace testing;

class FruitEnding : public FruitStage {
protected:
    // The two fruits of level 1 overlap by 2 around the middle, so a single step merges them, for
    // 4 points.
    void ScoreAMerge()
    {
        PutOnFloor(1, -Radius(1) + 1);
        PutOnFloor(1, Radius(1) - 1);
        Step();
    }

    /// A fruit that stays where it is put.
    ItemCtrl& Pin(int level, Vec2 place)
    {
        ItemCtrl& fruit = Put(level, place);
        // A kinematic body is not moved by gravity or contacts, so the fruit holds its place when
        // others land on it.
        fruit.Object().Get<Body>().SetKinematic(true);
        return fruit;
    }
};

TEST_F(FruitEnding, APlayerWhoAimsRunsOutOfTime)
{
    Play(60);
    EXPECT_EQ(TextOf("Clock"), "01:00");
    // AwaitFruit turns false once the game is over, which ends the loop.
    while (AwaitFruit())
        DropAt(ChooseDrop(Game().NextItem));

    EXPECT_EQ(TextOf("Clock"), "00:00");
    EXPECT_THAT(Levels(), Contains(Ge(6)));
    EXPECT_THAT(finalScores, ElementsAre(scores.back()));

    StepSeconds(5);
    Click("Exit");
    ConfirmQuit();
    EXPECT_FALSE(Game().NextItem);
    EXPECT_EQ(finalScores.size(), 1);
    EXPECT_EQ(settleRequests, 1);
}

TEST_F(FruitEnding, APlayerWhoDropsBlindlyLosesByTheLine)
{
    Play(900);
    while (AwaitFruit())
        DropAt(Random::Float(-kWall, kWall));

    // The play time is far too long to run out here, so the loss must have come from the pile.
    EXPECT_NE(TextOf("Clock"), "00:00");
    EXPECT_GT(Pile().size(), 12);
    const int score = Game().score;
    StepSeconds(10);
    EXPECT_THAT(finalScores, ElementsAre(score));
}

TEST_F(FruitEnding, FruitFallsThroughTheLineUnharmedButMayNotComeBack)
{
    Play(180);
    StepSeconds(5);
    SupplyOnly(4);
    for (int drops = 0; drops < 6; ++drops)
        DropAt(0);
    DropAt(-kWall);
    StepSeconds(0.6);
    ASSERT_THAT(finalScores, IsEmpty());

    Game().NextItem->Object().Get<Body>().SetVelocity({0, 30});
    StepSeconds(0.5);
    EXPECT_EQ(finalScores.size(), 1);
}

TEST_F(FruitEnding, AFruitMayRestInTheLineForTwoSeconds)
{
    Play(180);
    // The top of the pinned fruit is 20 below the line, so whatever comes to rest on it reaches
    // into the line.
    Pin(8, {0, Line() - Radius(8) - 20});
    SupplyOnly(3);
    DropAt(0);
    StepSeconds(2);
    EXPECT_THAT(finalScores, IsEmpty());
    // Together with the two seconds above this passes the time that a resting fruit is allowed.
    StepSeconds(0.4);
    EXPECT_EQ(finalScores.size(), 1);
}

TEST_F(FruitEnding, AMergeInTheLineEndsTheGameAtOnceAndCounts)
{
    Play(180);
    Pin(3, {0, Line() - Radius(3) - 20});
    SupplyOnly(3);
    DropAt(0);
    StepSeconds(0.5);
    // The merge is worth 14 and must be in the final score. Half a second is too short for the
    // resting limit, so the merge itself ended the game.
    EXPECT_THAT(finalScores, ElementsAre(14));
}

TEST_F(FruitEnding, LeavingSettlesWithTheScoreAndLaterMergesReportNoMore)
{
    Play(180);
    ScoreAMerge();
    Click("Exit");
    ConfirmQuit();
    EXPECT_THAT(finalScores, ElementsAre(4));

    // Touches the level 2 fruit left by the first merge. Their merge adds 8 to the 4, yet the
    // reported and the shown score stay at 4.
    PutOnFloor(2, Radius(2));
    Step(2);
    EXPECT_EQ(Game().score, 12) << "the two have merged";
    EXPECT_THAT(scores, ElementsAre(4));
    EXPECT_EQ(TextOf("Score"), "4");

    ShuiGuo2048GameCtrl::Instance().OnExit();
    Game().GenerateItem(0, 0, 0, 5);
    EXPECT_THAT(scores, ElementsAre(4));
}

TEST_F(FruitEnding, ASecondGameCanBePlayedAndSettledEvenBeforeItsStart)
{
    Play(1);
    ScoreAMerge();
    StepSeconds(1.1);
    Exit();

    Load();
    // The game is loaded but not started, so the drop is ignored and the waiting fruit of level 0
    // remains the only one.
    DropAt(0);
    EXPECT_THAT(Levels(), ElementsAre(0));
    StepSeconds(3);
    EXPECT_EQ(TextOf("Clock"), "00:00");
    Click("Exit");
    ConfirmQuit();
    // The list covers both games: 4 from the first, and 0 from the one that was left before its
    // start.
    EXPECT_THAT(finalScores, ElementsAre(4, 0));
    EXPECT_EQ(readyReports, 2);
}

TEST_F(FruitEnding, AStartBeforeTheSceneWaitsForIt)
{
    // The start follows at once, without a step in between for the scene to load.
    ShuiGuo2048GameCtrl::Instance().OnLoad({});
    Start(3);
    EXPECT_EQ(TextOf("Clock"), "00:03");
    StepSeconds(3.1);
    EXPECT_FALSE(Game().gaming);
}

TEST_F(FruitEnding, APlayTimeOfZeroNeverRunsOut)
{
    // Zero stands for no limit, not for a game that is over at once.
    Play(0);
    StepSeconds(5);
    EXPECT_TRUE(Game().gaming);
}

using FruitHeader = FruitStage;

TEST_F(FruitHeader, ShowsTheLocalPlayer)
{
    // Serves the pictures while the test runs, so it has to outlive the wait for them below.
    const Server::ImageHost host(0);
    // The local player is the second in the list, so a header that simply took the first would
    // show the wrong name.
    BrenkoGameSDK::GameData data{.userId = 2};
    *data.playerInfos = {{.userId = 1, .name = "Rival"},
                         {.userId = 2,
                          .name = "Clementine",
                          .avatar = host.Url() + "/Heads/Fox.png",
                          .countryIcon = host.Url() + "/Flags/Star.png"}};
    ShuiGuo2048GameCtrl::Instance().OnLoad(data);
    Step(2);
    EXPECT_EQ(TextOf("Player/Name"), "Clemen...");

    const Image& head = Object("Player/Head/Picture").Get<Image>();
    // The pictures arrive from the host in their own time, so this waits for them instead of
    // counting steps.
    ASSERT_TRUE(WaitUntil([&] { return Scenes::FindObject("Flag") && head.sprite->Name() == "Fox.png"; }));
    EXPECT_EQ(Object("Flag").Get<Image>().sprite->Name(), "Star.png");
}

} // namespace
} // namespace Synthetic2048
