/*
 * Takes one game through load, play, quit and exit as its host would, and checks which ready
 * reports, scores and final scores get through. The fixture's reference and the stage both use the
 * one instance, so its state carries over from play to play.
 */
#include "BrenkoGameSDK/Contract/StandaloneGame.h"

#include "BrenkoGameSDK/Contract/Adapter.h"
#include "Support/GameStage.h"

using namespace BrenkoGameSDK;
using namespace testing;

namespace {

class Patience final : public StandaloneGame, public Adapter<Patience> {
public:
    using StandaloneGame::ReportFinalScore;

    std::string_view GameID() const override { return "PATIENCE"; }
    void OnLoad(const GameData&) override
    {
        LoadScene("Assets/Brenko_Platform/Scenes/Empty", [this] { ReportReady(); });
    }
    void OnStart(const GameData&) override
    {
        m_Back = [this] { ReportFinalScore(7); };
    }
    void OnSettle() override { ReportFinalScore(-1); }
};

struct SingleScoreAdapter : Testing::GameStage {
    SingleScoreAdapter() : GameStage(Patience::Instance()) {}
    Patience& game = Patience::Instance();
};

TEST_F(SingleScoreAdapter, ReportsOneFinalScoreAPlayAndNothingAfterItsExit)
{
    Play(60);
    game.SetScore(3);
    game.GameExit();
    // The confirmed quit runs m_Back, which reports 7, so the 8 that follows is dropped.
    ConfirmQuit();
    game.ReportFinalScore(8);
    Exit();
    game.SetScore(4);
    EXPECT_EQ(readyReports, 1);

    Play(60);
    game.ReportFinalScore(9);
    EXPECT_THAT(scores, ElementsAre(3));
    EXPECT_THAT(finalScores, ElementsAre(7, 9));
}

TEST_F(SingleScoreAdapter, ForgetsASceneThatWasStillToComeAtItsExit)
{
    game.OnReadyToComplete([this] { ++readyReports; });
    game.OnLoad({});
    // The scene asked for by OnLoad is still pending here, so its callback must no longer report
    // ready.
    Exit();
    EXPECT_EQ(readyReports, 0);
}

TEST(ClockText, ShowsMinutesAndSeconds)
{
    EXPECT_EQ(ClockText(0), "00:00");
    EXPECT_EQ(ClockText(125), "02:05");
    // 3661 seconds are 61 minutes and 1 second; the minutes start again after 59.
    EXPECT_EQ(ClockText(3661), "01:01");
}

} // namespace
