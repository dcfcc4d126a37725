#include "BrenkoGameSDK/Network/MessageMgr.h"
#include "BrenkoGameSDK/PlatformStage.h"
#include "Games/PVE/KillVirus/ShooterStage.h"

namespace KillVirus {
namespace {

using testing::ElementsAre;

constexpr int kCoins = 42;

/// A match of 90 seconds on the real platform. No wave comes, so the score stays as it is.
class Ending : public Testing::PlatformStage {
protected:
    void SetUp() override
    {
        Tool::RegisterComponents();
        Register();
        PlayMatch("VIRUS_SHOOTER");
        Step();
        ASSERT_TRUE(StepUntil([] { return ShooterStage::Game().State() == VirusGameState::GamePlay; }));
        ShooterStage::Game().Spawner().StopAllRoutines();
        VirusGameDataAdapter::AddLevelCoin(kCoins);
    }

    void Crash()
    {
        ShooterStage::Place(ShooterStage::ShipPosition(), 1'000'000);
        Step(2);
    }

    /// Lets the clock run out, and answers the scores of all exit requests that were sent.
    std::vector<int> ExitRequests()
    {
        namespace Id = Protocol::MessageId;
        StepSeconds(95);
        Platform().MessageMgr().SendNetTimeSyncRequest(0); // marks the end
        std::vector<int> scores;
        for (const auto& request : server->Sift<protocol::PlayerExitReq>(Id::PlayerExitReq, Id::NetTimeSyncReq))
            scores.push_back(request.score());
        return scores;
    }
};

TEST_F(Ending, TimeOutSendsOneExitRequest)
{
    EXPECT_THAT(ExitRequests(), ElementsAre(kCoins));
}

TEST_F(Ending, ACrashSendsOneExitRequest)
{
    Crash();
    VirusGameDataAdapter::AddLevelCoin(1); // as a bullet in flight might
    EXPECT_THAT(ExitRequests(), ElementsAre(kCoins));
}

TEST_F(Ending, QuittingSendsOneExitRequest)
{
    Click("Header/Exit");
    ClickElement("m_QuitBtn");
    VirusGameDataAdapter::AddLevelCoin(1);
    EXPECT_THAT(ExitRequests(), ElementsAre(kCoins));
}

TEST_F(Ending, QuittingAfterACrashBehindTheDialogSendsNoSecond)
{
    Click("Header/Exit");
    Crash();
    ClickElement("m_QuitBtn");
    EXPECT_THAT(ExitRequests(), ElementsAre(kCoins));
}

} // namespace
} // namespace KillVirus
