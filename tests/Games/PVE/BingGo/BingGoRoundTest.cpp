/*
 * Plays whole BingGo rounds through the screen on stepped time and checks the score, the clock,
 * the calls and the props. A test starts a round with a length and a seed, lets the player tap,
 * and then reads scores, which holds the running totals in order, and finalScores, which the end
 * of the round fills. The expected numbers belong to their seed, since it decides the calls and
 * the card. Most sums come from four prices: 180 for a prompt mark, 1200 for a claimed line, 30
 * off for a wrong mark and 120 off for a wrong claim.
 */
#include "BingoPlayer.h"
#include "Engine/Core/Random.h"

namespace BINGGOGAME {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

// In seconds. With kTwoDoubles the calls run out after about 63 of them, so the clock is not what
// ends that round.
constexpr int kLongRound = 120;
// Seeds by what a faultless player meets.
constexpr int kTwoDoubles = 7; // calls 58, 67, 46, 26, 63...; marks 23 numbers and completes 9 lines
constexpr int kTwoDiamonds = 10;
constexpr int kAllLines = 22;
constexpr int kTwoGs = 2024;

class BingoRound : public BingoPlayer {
protected:
    // Instance is looked up at each call and not kept, so a test that loads a second scene holds
    // no stale pointer.
    static EBingState State() { return BingGoCtrl::Instance->State(); }
    static BingGoModel& Model() { return *BingGoCtrl::Instance->model; }

    /// The stepped time until the condition holds.
    double SecondsUntil(const std::function<bool()>& condition)
    {
        // A condition that is never met fails the test, but the time is still returned and the
        // test goes on.
        const float start = BingGoCtrl::Instance->Now();
        EXPECT_TRUE(StepUntil(condition));
        return BingGoCtrl::Instance->Now() - start;
    }
    double SecondsUntilPlayResumes()
    {
        return SecondsUntil([] { return State() == EBingState::Runing; });
    }
    double SecondsUntilReport()
    {
        return SecondsUntil([this] { return !finalScores.empty(); });
    }

    static std::string AnOpenNumber()
    {
        // Returns the highest open number. The loop has no lower end, so the card must still have
        // an open cell.
        for (int number = 75;; --number) {
            if (OpenCell(std::to_string(number)))
                return std::to_string(number);
        }
    }
    /// The picture of the newest tip in that place.
    static std::string TipAt(std::string_view place)
    {
        const SceneObject& tips = Object(place);
        // New tips are added as the last child. The place must hold at least one, or the index
        // would be -1.
        const SpritePtr& picture = tips.Child(tips.ChildCount() - 1).FindBelow<Image>()->sprite;
        return picture ? picture->Path() : "";
    }

    // Slack for measured times, because a condition is only looked at between steps.
    static constexpr double kFewFrames = 0.06;
};

// The round and its ends

TEST_F(BingoRound, AFaultlessPlayerEndsWithTheCallsAndWithTheScoreThatTheRulesGive)
{
    Play(kLongRound, kTwoDoubles);
    EXPECT_EQ(readyReports, 1);
    EXPECT_EQ(TextOf("Clock"), "02:00");
    FollowCalls();

    // 23 marks and 9 lines give 4140 + 10800 = 14940, the figure that the screen shows with a
    // comma.
    constexpr int kScore = 23 * 180 + 9 * 1200;
    // The 3-2-1 takes 3.2 seconds and 24 intervals of 2.5 follow, which puts the end at 63.2.
    EXPECT_NEAR(BingGoCtrl::Instance->Now(), 3.2 + 24 * 2.5, 0.1);
    EXPECT_EQ(scores.back(), kScore);
    // Stepping past the full length shows that the clock does not report the round a second time.
    StepSeconds(kLongRound);
    EXPECT_THAT(finalScores, ElementsAre(kScore));
    EXPECT_EQ(TextOf("Score"), "14,940");
}

TEST_F(BingoRound, TheTwelfthLineEndsItOnceTheLastClaimHasBeenShown)
{
    Play(kLongRound, kAllLines);
    FollowCalls([] { return Model().ClaimedLines() == kLineCount; });
    EXPECT_THAT(TipAt("Notices"), testing::EndsWith("AllLines"));

    // One claim can complete several lines, and the report waits one second for each of them. The
    // last rise in the score tells how many: a rise of 2400 means two lines and a wait of two
    // seconds.
    const int lastLines = (scores.back() - scores[scores.size() - 2]) / 1200;
    EXPECT_NEAR(SecondsUntilReport(), lastLines, kFewFrames);
    // 24 marks and 12 lines are the whole card: five rows, five columns and two diagonals, with
    // one cell that needs no mark.
    EXPECT_THAT(finalScores, ElementsAre(24 * 180 + 12 * 1200));
    StepSeconds(5);
    for (const SceneObject& cell : Object("Grid").Children())
        EXPECT_TRUE(cell.Child("Body/AllLines").IsActive()) << cell.Name();
}

TEST_F(BingoRound, TheClockWarnsAndEndsIt)
{
    Play(12, kTwoDoubles);
    FollowCalls([this] { return scores.size() == 1; });
    EXPECT_EQ(Object("Clock").Get<Text>().color, kWhite);
    // The first call comes as the clock starts from 12, so two seconds later it stands at 10,
    // where the colour has changed.
    StepSeconds(2);
    EXPECT_EQ(TextOf("Clock"), "00:10");
    EXPECT_NE(Object("Clock").Get<Text>().color, kWhite);

    EXPECT_NEAR(SecondsUntilReport(), 10, kFewFrames);
    EXPECT_THAT(TipAt("Notices"), testing::EndsWith("TimeUp"));
    // A tap after the end must change neither the running total nor the reported one.
    Mark(NewestCall());
    EXPECT_THAT(scores, ElementsAre(180));
    EXPECT_THAT(finalScores, ElementsAre(180));
}

TEST_F(BingoRound, QuittingReportsTheTotalOnceWhateverElseEndsTheRound)
{
    Play(6, kTwoDoubles);
    FollowCalls([this] { return scores.size() == 1; });
    Click("Exit");
    CancelQuit();
    EXPECT_EQ(State(), EBingState::Runing);
    Click("Exit");
    // The clock runs out while the quit dialog is open. Confirming afterwards must not add a
    // second report.
    SecondsUntilReport();
    ConfirmQuit();
    EXPECT_THAT(finalScores, ElementsAre(180));

    Exit();
    // FollowCalls stops as soon as finalScores holds something, so the first round's report has to
    // go before the next round.
    finalScores.clear();
    Play(kLongRound, kTwoDoubles);
    // The first round's 180 is still in scores. A size of 3 therefore means two marks in this
    // round, which makes 360.
    FollowCalls([this] { return scores.size() == 3; });
    Click("Exit");
    ConfirmQuit();
    StepSeconds(kLongRound);
    EXPECT_THAT(finalScores, ElementsAre(360));
}

TEST_F(BingoRound, NothingThatComesBeforeTheRoundDoesHarm)
{
    BingGoGameCtrl& game = BingGoGameCtrl::Instance();
    // These calls come before any scene is loaded, so they must cope without one.
    game.OnSettle();
    game.OnStart({.time = 1});
    game.GameExit();

    Load();
    for (const char* button : {"Bingo", "FirstSlot", "Grid/Cell", "Exit"})
        Click(button);
    // The scene is loaded here but no round has started, so neither quitting nor settling has a
    // score to report.
    ConfirmQuit();
    game.OnSettle();
    StepSeconds(5);
    EXPECT_THAT(finalScores, IsEmpty());

    Start(kLongRound, kTwoDoubles);
    // 58 is on the card and is the first call, yet a tap on it before play begins must neither
    // score nor cost points.
    Mark("58"); // during the 3-2-1
    EXPECT_NEAR(SecondsUntilPlayResumes(), 3.2, 0.1);
    EXPECT_EQ(NewestCall(), "58");
    EXPECT_THAT(scores, IsEmpty());
}

TEST_F(BingoRound, AStartRightAfterTheLoadReachesTheNewScene)
{
    Play(kLongRound, kAllLines);
    for (const int frames : {0, 1}) {
        SCOPED_TRACE(frames);
        // Loads over a scene that is still in play. With 0 frames the start follows in the same
        // frame as the load, with 1 a frame later. The call 58 proves that the new seed reached
        // the scene on show.
        BingGoGameCtrl::Instance().OnLoad({});
        Step(frames);
        Start(kLongRound, kTwoDoubles);
        ASSERT_TRUE(AwaitCall());
        EXPECT_EQ(NewestCall(), "58");
    }
}

// The screen

TEST_F(BingoRound, AMistakeCostsPointsAndLeavesTheCellOpen)
{
    Play(kLongRound, kTwoDoubles);
    FollowCalls([this] { return scores.size() == 1; });
    EXPECT_EQ(TextOf("ScoreTip"), "+180");
    EXPECT_THAT(TipAt("Grades"), testing::EndsWith("Excellent"));

    // 72 has not been called, so it costs 30 and leaves 150. The claim without a complete line
    // then costs 120 and leaves 30.
    Mark("72");
    EXPECT_EQ(OpenCell("72")->Get<Animator>().StateName(), "failAnim");
    EXPECT_EQ(TextOf("ScoreTip"), "-30");
    Click("Bingo");
    EXPECT_THAT(scores, ElementsAre(180, 150, 30));
    StepSeconds(2.1);
    EXPECT_EQ(TextOf("Score"), "30");
    EXPECT_FALSE(Shows("GradeTip"));
}

TEST_F(BingoRound, TheStripShowsTheFiveCallsThatStillScore)
{
    Play(kLongRound, kTwoDoubles);
    for (int call = 0; call < 8; ++call)
        AwaitCall();
    StepSeconds(1);

    // Keyed by the horizontal position, so walking the map reads the balls from left to right,
    // whatever their order in the scene. Balls faded to nothing are skipped.
    std::map<float, std::string> fromTheLeft;
    for (const SceneObject& ball : Object("Balls").Children()) {
        if (ball.Get<CanvasGroup>().alpha > 0)
            fromTheLeft[CenterOf(ball).x] = ball.FindBelow<Text>()->text;
    }
    std::string shown;
    for (const auto& [x, number] : fromTheLeft)
        shown += number + " ";
    // Of the eight calls 58, 67 and 46 have left the strip. The newest stands on the left.
    EXPECT_EQ(shown, "45 32 68 63 26 ");
    // One second of the 2.5 between two calls has gone, which leaves 1 - 1 / 2.5 = 0.6 of the bar.
    EXPECT_NEAR(Object("CallBar").Get<Image>().fill, 0.6, 0.02);
}

// Props

TEST_F(BingoRound, APropReachesItsSlotThoughTheNextTapInterruptsTheBar)
{
    Play(kLongRound, kTwoDoubles);
    for (int call = 0; call < 3; ++call)
        AwaitCall();
    for (const char* number : {"58", "67", "46", "6"}) // 15 + 15 + 75 fill the bar, and 15 follow
        Mark(number);
    StepSeconds(2);
    EXPECT_EQ(Object("FirstSlot").ChildCount(), 1);
    // The 5 points above a full bar are not carried over. Otherwise the bar would stand at 0.2.
    EXPECT_NEAR(Object("PropBar/Fill").Get<Image>().fill, 0.15, 0.001);
}

TEST_F(BingoRound, ScoreDoubleLeavesPlayRunningAndItsBannerLastsAsLongAsTheLatest)
{
    Play(kLongRound, kTwoDoubles);
    EarnProps(2);
    EXPECT_TRUE(Shows("PropsFull"));
    Click("FirstSlot/Double");
    EXPECT_FALSE(Shows("PropsFull"));
    EXPECT_EQ(State(), EBingState::Runing);

    // EarnProps(2) stops at four totals, so the fifth is the first mark that counts double: 720 +
    // 360 = 1080.
    FollowCalls([this] { return scores.size() == 5; });
    EXPECT_EQ(scores.back(), 4 * 180 + 360);
    EXPECT_EQ(TextOf("ScoreTip"), "+180x2");

    // The second prop has moved up into the first slot. If the first prop's timer still hid the
    // banner, it would go before the 11 seconds are over.
    Click("FirstSlot/Double");
    EXPECT_NEAR(SecondsUntil([] { return !Shows("DoubleBanner"); }), 11, kFewFrames);
}

TEST_F(BingoRound, ADiamondHoldsTheRoundUntilAnyCellIsMarked)
{
    Play(kLongRound, kTwoDiamonds);
    EarnProps(2);
    Click("FirstSlot/Diamond");
    const std::string clock = TextOf("Clock"), call = NewestCall();
    const int before = scores.back();
    // While a diamond waits for its cell, a claim and another prop must do nothing. The later
    // check of before + 120 would show a fine for the claim.
    Click("Bingo");
    Click("FirstSlot");
    StepSeconds(4);
    EXPECT_EQ(TextOf("Clock"), clock);
    EXPECT_EQ(NewestCall(), call);
    // Four of the ten seconds have passed, although clock and calls stand still.
    EXPECT_EQ(TextOf("DiamondPanel/Countdown"), "6");

    const SceneObject& cell = *OpenCell(AnOpenNumber());
    Click(cell);
    EXPECT_EQ(scores.back(), before + 120);
    EXPECT_TRUE(cell.Child("Body/Free").IsActive());
    EXPECT_FALSE(Shows("DiamondPanel"));
    EXPECT_EQ(State(), EBingState::Runing);

    // The first phase's ten seconds run out in the middle of the second, which is left alone.
    Click("FirstSlot/Diamond");
    // The panel goes after 9 seconds and play resumes one second later. Had the first phase's
    // timer touched this one, either would come sooner.
    EXPECT_NEAR(SecondsUntil([] { return !Shows("DiamondPanel"); }), 9, kFewFrames);
    EXPECT_NEAR(SecondsUntilPlayResumes(), 1, kFewFrames);
    // The wait for the next call goes on from where the diamond stopped it, so less than a full
    // interval is left.
    EXPECT_LT(SecondsUntil([&] { return NewestCall() != call; }), 2.5);
    EXPECT_NE(TextOf("Clock"), clock);
}

TEST_F(BingoRound, ANumberChosenWithAGScoresForThreeSecondsAndIsNotCalledAgain)
{
    Play(kLongRound, kTwoGs);
    EarnProps(2);
    Click("FirstSlot/G");
    // Gives the offers time to appear before one is tapped.
    StepSeconds(1);
    const SceneObject& hidden = Object("Offers").Child(3);
    EXPECT_EQ(hidden.FindBelow<Text>()->text, "?");
    Click(hidden);
    const std::string chosen = TextOf("ChosenBall");
    EXPECT_FALSE(Shows("GPanel"));

    const int before = scores.back();
    StepSeconds(2.5);
    Mark(chosen);
    EXPECT_EQ(scores.back(), before + 180);
    // 2.5 seconds were spent before the mark, so 0.5 of the three are left. Marking the number
    // does not shorten the hold.
    EXPECT_NEAR(SecondsUntilPlayResumes(), 0.5, kFewFrames);

    Click("FirstSlot/G");
    StepSeconds(1);
    Click("Offers/Offer");
    const std::string missed = TextOf("ChosenBall");
    // Just past the three seconds, so the same kind of tap is now a mistake and costs 30.
    StepSeconds(3.1);
    Mark(missed);
    EXPECT_EQ(scores.back(), before + 180 - 30);

    const auto isChosen = [&](const BingGoNumInfo& call) { return std::to_string(call.value) == chosen; };
    // The chosen number must still lie ahead in the list of calls. Without this check the loop
    // below could pass merely because it had been called before.
    ASSERT_TRUE(
        std::any_of(Model().tarNumInfos.begin() + Model().tarNumInfosIndex, Model().tarNumInfos.end(), isChosen));
    while (AwaitCall())
        EXPECT_NE(NewestCall(), chosen);
}

TEST_F(BingoRound, AGChoiceThatTimesOutResumesPlayAndOneAfterTheEndDoesNot)
{
    Play(kLongRound, kTwoGs);
    EarnProps(2);
    Click("FirstSlot/G");
    EXPECT_EQ(TextOf("Sheet/Countdown"), "9");
    EXPECT_NEAR(SecondsUntilPlayResumes(), 9, kFewFrames);
    EXPECT_FALSE(Shows("GPanel"));

    Click("FirstSlot/G");
    StepSeconds(1);
    // Settling ends the round with the panel still open. The late choice must not set the state
    // back to running, and this end reports no score.
    BingGoGameCtrl::Instance().OnSettle();
    Click("Offers/Offer");
    StepSeconds(kLongRound);
    EXPECT_EQ(State(), EBingState::GameEnd);
    EXPECT_THAT(finalScores, IsEmpty());
}

TEST_F(BingoRound, PropsUsedAtRandomMomentsNeverStallTheRound)
{
    for (int seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        finalScores.clear();
        Play(kLongRound, seed);
        while (finalScores.empty()) {
            // Turns a stalled round into a failure instead of an endless loop. It allows ten times
            // the round's length, because props hold the clock.
            ASSERT_LT(BingGoCtrl::Instance->Now(), 10 * kLongRound);
            if (OpenCell(NewestCall()))
                Mark(NewestCall());
            switch (Random::Int(0, 4)) {
            case 0: Click(Object("Slots").Child(Random::Int(0, 2))); break;
            case 1:
                // With a G panel open the first offer is tapped, otherwise a random cell, which
                // may be wrong and cost points.
                Click(Shows("GPanel") ? Object("Offers").Child(0) : Object("Grid").Child(Random::Int(0, 25)));
                break;
            default: StepSeconds(Random::Float(0, 2));
            }
        }
        EXPECT_THAT(finalScores, ElementsAre(scores.back()));
        Exit();
    }
}

} // namespace
} // namespace BINGGOGAME
