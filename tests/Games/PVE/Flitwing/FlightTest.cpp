/*
 * Flies whole plays with simulated input and checks the bird's motion, the sounds, the camera, the
 * quit dialog and the scores. After the start the bird waits on its perch until a first touch sets
 * it going, and a run ends with a crash or at the end of the course. FlyTo hands the tapping to a
 * Pilot until a score is reached. Reported scores pile up over the plays of a test, so tests with
 * several plays clear them or expect the whole list.
 */
#include "Engine/Core/Time.h"
#include "Games/PVE/Flitwing/Course.h"
#include "Games/PVE/Flitwing/FlyBirdGameCtrl.h"
#include "Games/PVE/Flitwing/FlyBirdGameManager.h"
#include "Games/PVE/Flitwing/Register.h"
#include "Pilot.h"
#include "Support/Ear.h"
#include "Support/GameStage.h"

#include <numeric>

namespace Flitwing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kSky{270, 480};
constexpr Vec3 kPerch{-9, 2.6f, -1};

class Flight : public Testing::GameStage {
protected:
    Flight() : GameStage(FlyBirdGameCtrl::Instance()) { Register(); }

    static FlyBirdGameManager& Manager() { return FlyBirdGameManager::_instance; }
    static Vec3 Position() { return Object("bird").Position(); }
    static Vec2 Velocity() { return Object("bird").Get<Body>().Velocity(); }

    /// Until the score is reached or the run is over.
    void FlyTo(int score, int pilotSeed = 1)
    {
        Testing::Pilot pilot(pilotSeed);
        // The first tap sets the waiting bird going; from then on the pilot decides.
        Tap(kSky);
        // Tap and Step both move time on, so a round does just one of them. A crash ends the loop
        // too, which is why the callers check the scores themselves.
        while (Manager().score < score && !Manager().gameOver)
            pilot.WantsToTap() ? Tap(kSky) : Step();
    }

    Testing::Ear ear;
};

TEST_F(Flight, BeginsWithTheFirstTouchAfterTheStart)
{
    for (int play = 1; play <= 2; ++play) {
        Load();
        EXPECT_EQ(readyReports, play);
        // Touch, key and ContinueGame all come before the start and must have no effect: the bird
        // still hangs on its perch two seconds after it.
        Tap(kSky);
        PressKey(Key::Space);
        FlyBirdGameCtrl::Instance().ContinueGame();
        Start(60);
        StepSeconds(2);
        EXPECT_EQ(Position(), kPerch);
        EXPECT_EQ(TextOf("ScorePanel"), "Your Score : 0");
        EXPECT_TRUE(Scenes::FindObject("Hint"));
        EXPECT_FALSE(Scenes::FindObject("GameMenu"));

        Press(kSky);
        // The flap lifts the bird at once, while the forward speed is still 0 in this frame.
        EXPECT_EQ(Velocity(), Vec2(0, 5));
        // A single flap shows that the input before the start made no sound either.
        EXPECT_THAT(ear.TakeNames(), ElementsAre("Breeze", "Flap"));
        EXPECT_FALSE(Scenes::FindObject("Hint"));
        Release();
        Exit();
    }
}

TEST_F(Flight, OnlyANewPressFlapsAndTheCameraKeepsAhead)
{
    Play(60);
    PressKey(Key::Space);
    StepSeconds(0.3);
    EXPECT_EQ(Velocity().x, 4);
    // The key has set the bird going at full forward speed but has not kept it up: it is already
    // below the perch.
    EXPECT_LT(Position().y, kPerch.y);

    Press(kSky);
    // A flap sets the upward speed to 5 instead of adding to it, or the fall before it would leave
    // less.
    EXPECT_EQ(Velocity(), Vec2(4, 5));
    // The finger stays down all this time, and the bird falls nonetheless.
    StepSeconds(0.6);
    EXPECT_LT(Velocity().y, 0);
    EXPECT_EQ(Object("Camera").Position(), Vec3(Position().x + 2.5f, 0, -10));
}

TEST_F(Flight, ACrashSoundsOnceAndReportsTheScoreOnce)
{
    Play(60);
    FlyTo(2);
    EXPECT_EQ(ear.TakeNames().back(), "Point");
    // Without taps the bird comes down and the run ends. The rest of the time and the late tap
    // must add no sound and no score.
    StepSeconds(6);
    Tap(kSky);

    EXPECT_THAT(ear.TakeNames(), ElementsAre("Hit", "Fall"));
    EXPECT_THAT(scores, ElementsAre(1, 2));
    EXPECT_THAT(finalScores, ElementsAre(2));
    EXPECT_EQ(TextOf("ScorePanel"), "Your Score : 2");
}

TEST_F(Flight, NoGateCanBeFlownOver)
{
    Play(60);
    // Tapping without a pause makes the bird climb; the limit of 300 keeps the loop finite if
    // nothing stops it.
    for (int taps = 0; taps < 300 && finalScores.empty(); ++taps)
        Tap(kSky);
    EXPECT_THAT(finalScores, ElementsAre(0));
    EXPECT_GT(Position().x, 0) << "the top of the sky is no trap";
}

TEST_F(Flight, TheBirdHangsStillWhileThePlayerIsAskedToQuit)
{
    Play(60);
    FlyTo(1);
    Click("Exit");
    const Vec3 paused = Position();
    StepSeconds(3);
    EXPECT_EQ(Position(), paused);
    EXPECT_EQ(quitRequest.value().type, 2);

    CancelQuit();
    Step(5);
    EXPECT_GT(Position().x, paused.x);
    EXPECT_THAT(finalScores, IsEmpty());
}

TEST_F(Flight, LeavingNeedsTheHostBridge)
{
    Play(60);
    Click("Exit");
    ConfirmQuit();
    // This stage has no bridge to the host, so a confirmed quit ends in one logged error.
    EXPECT_THAT(Testing::TakeErrors(), ElementsAre(testing::HasSubstr("host bridge")));
}

TEST_F(Flight, ARestartFliesTheSameGatesAgain)
{
    Play(60);
    FlyTo(2);
    Manager().OnRestartButton();
    StepSeconds(1);
    // A second after the restart the bird must be waiting on the perch, not flying.
    EXPECT_LT(glm::distance(Position(), kPerch), 0.01f);

    FlyTo(1);
    // The count begins at 1 again, in the same list as the run before.
    EXPECT_THAT(scores, ElementsAre(1, 2, 1));
}

TEST_F(Flight, AGoodPlayerPassesEveryGateAndMeetsTheEndAfterThreeMinutes)
{
    for (int seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(seed);
        scores.clear();
        Play(60);
        const std::vector<PipeController*> pipes = Scenes::FindAll<PipeController>();
        // Allows heights from -0.4 to -0.1, with a little room for rounding.
        for (const PipeController* pipe : pipes)
            ASSERT_NEAR(pipe->Object().LocalPosition().y, -0.25f, 0.1501f);

        const double start = Time::Now();
        // No run reaches this score, so the call returns only when the run is over.
        FlyTo(INT32_MAX, seed);

        std::vector<int> everyPoint(pipes.size());
        std::iota(everyPoint.begin(), everyPoint.end(), 1);
        EXPECT_EQ(scores, everyPoint);
        // Takes the list and leaves it empty, so that the next seed is judged by its own final
        // score.
        EXPECT_THAT(std::exchange(finalScores, {}), ElementsAre(pipes.size()));
        EXPECT_GT(Time::Now() - start, 180);
        EXPECT_NEAR(Position().x, Object("Course/End").Position().x, 0.5f);
        Exit();
    }
}

} // namespace
} // namespace Flitwing
