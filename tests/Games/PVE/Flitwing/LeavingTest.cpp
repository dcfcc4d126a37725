/*
 * Checks which messages the flying game sends when a player leaves a match on the platform. SetUp
 * scores one point and opens the quit dialog; the tests then quit or crash in different orders,
 * and a closing ExpectSilence shows that no further report follows.
 */
#include "BrenkoGameSDK/PlatformStage.h"
#include "Games/PVE/Flitwing/FlyBirdGameManager.h"
#include "Games/PVE/Flitwing/Register.h"
#include "Pilot.h"

namespace Flitwing {
namespace {

/// A match on the real platform, with one point scored and the quit dialog open.
class Leaving : public Testing::PlatformStage {
protected:
    void SetUp() override
    {
        Register();
        PlayMatch("FLITWING");
        Step();
        FlyToNextGate(0);
        EXPECT_EQ(Hear(MESSAGE(SAGameSyncScoreReq)).score(), 1);
        Click("Header/Exit");
    }

    /// Taps a corner, where there is no button.
    void Flap() { Tap({10, 10}); }

    void FlyToNextGate(int passed)
    {
        // One unit past the centre of the gate, so that the bird is through it when the loop ends.
        const float passage = Object("Course").Child(passed).Position().x + 1;
        Testing::Pilot pilot;
        Flap();
        while (Object("bird").Position().x < passage) {
            // Stops the loop after a crash, when the bird would no longer get to the passage.
            ASSERT_NE(FlyBirdGameManager::_instance->currentState, GameState::END);
            pilot.WantsToTap() ? Flap() : Step();
        }
    }

    void Crash()
    {
        ASSERT_TRUE(StepUntil([] { return FlyBirdGameManager::_instance->gameOver; }, 5));
    }
};

TEST_F(Leaving, ReportsZeroAndNothingAfterIt)
{
    ClickElement("m_QuitBtn");
    const protocol::PlayerExitReq request = Hear(MESSAGE(PlayerExitReq));
    // An unset score would also read as 0, so its presence is checked separately.
    EXPECT_TRUE(request.has_score());
    EXPECT_EQ(request.score(), 0);

    // The run goes on after the quit, through another gate and into a crash, and none of it may be
    // sent.
    FlyToNextGate(1);
    Crash();
    ExpectSilence();
}

TEST_F(Leaving, SendsNothingAfterACrashBehindTheDialog)
{
    Flap();
    Crash();
    // The crash has already reported the point, so the quit button below has nothing left to send.
    EXPECT_EQ(Hear(MESSAGE(PlayerExitReq)).score(), 1);

    ClickElement("m_QuitBtn");
    EXPECT_THAT(Panels(), testing::IsEmpty());
    ExpectSilence();
}

} // namespace
} // namespace Flitwing
