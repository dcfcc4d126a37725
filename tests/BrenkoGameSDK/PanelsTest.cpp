#include "BrenkoGameSDK/Records/ResultRecords.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Image.h"
#include "PlatformStage.h"
#include "Server/GameServer.h"

#include <fmt/core.h>

using namespace Engine;
using namespace testing;

namespace {

using ResultPanel = Testing::PlatformStage;
using QuitDialog = Testing::PlatformStage;

constexpr const char* kBothPlayers = R"(settlementType: 1 playerResult: 1
    playerDTOList { score: 7 status: 3 playerBaseDTO { uid: 2 nickName: "Bobby" } }
    playerDTOList { score: 12 playerBaseDTO { uid: 1 nickName: "Annie" } }
    playerDTOList { score: 99 })";

TEST_F(ResultPanel, IsChosenBySettlementOutcomeAndGameType)
{
    const struct {
        const char* game;
        int settlement, outcome;
        std::string panel;
    } cases[] = {
        {"SOLO", 1, 1, "FightScore_Win"},   {"SOLO", 1, 2, "FightScore_Lose"},   {"SOLO", 1, 3, "FightScore_Draw"},
        {"DUEL", 2, 1, "FightRanking_Win"}, {"DUEL", 2, 2, "FightRanking_Lose"}, {"BALL", 2, 3, "FightRanking_Draw"},
        {"BALL", 1, 1, "Landscape_Win"},    {"BALL", 1, 2, "Landscape_Lose"},    {"BALL", 1, 3, "Landscape_Draw"},
        {"BALL", 1, 4, "WaitingOpponent"},  {"SOLO", 5, 1, "WaitingOpponent"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.panel);
        PlayMatch(c.game);
        Settle(fmt::format("settlementType: {} playerResult: {}", c.settlement, c.outcome));
        ASSERT_THAT(Panels(), ElementsAre(c.panel));
        EXPECT_FLOAT_EQ(Object(c.panel).LocalScale().x, c.panel.starts_with("Landscape") ? 0.45f : 1);

        const int returns = Returns();
        ClickElement("m_Back");
        EXPECT_EQ(Returns() == returns, c.game == std::string("BALL") && c.settlement == 1);
        StepSeconds(0.6);
        EXPECT_EQ(Returns(), returns + 1);
    }
}

TEST_F(ResultPanel, ShowsBothPlayersWithThePicturesOfTheSearchAndTheirPrizes)
{
    const Server::GameServer images({.port = 0});
    const auto url = [&](const char* name) {
        return fmt::format("http://127.0.0.1:{}/{}.png", images.ImagePort(), name);
    };
    const auto shows = [&](const char* field, const char* name) {
        const SpritePtr& sprite = Element(field).Get<Image>().sprite;
        return sprite && sprite->Path() == url(name);
    };
    myImages = fmt::format(R"(avatar: "{}" countryIcon: "{}" medalIcon: "{}")", url("Heads/Fox"), url("Flags/Dawn"),
                           url("Medal"));
    opponentImages = fmt::format(R"(avatar: "{}" countryIcon: "{}")", url("Heads/Owl"), url("Flags/Tide"));
    ReachSearch();
    FindOpponent();
    Await([&] {
        return shows("m_MyIcon", "Heads/Fox") && shows("m_MyMedIcon", "Medal") && shows("m_OpIcon", "Heads/Owl") &&
               shows("m_OpCountryIcon", "Flags/Tide");
    });
    Tell(MESSAGE(PvpGameStartResp), R"(roomNo: "R" pvpGamePlayerDTOList { uid: 2 friendStatus: 1 })");

    Settle(std::string(kBothPlayers) + R"(playerAwardList { currency: "coin" amount: "lots" }
                                          playerAwardList { currency: "cup_coin" amount: "20" })");
    EXPECT_EQ(ElementText("m_MyNick") + ElementText("m_MyScore"), "Annie12");
    EXPECT_EQ(ElementText("m_OpNick") + ElementText("m_OpScore"), "Bobby7");
    EXPECT_TRUE(shows("m_MyHead", "Heads/Fox") && shows("m_MyCountry", "Medal"));
    EXPECT_TRUE(shows("m_OpHead", "Heads/Owl") && shows("m_OpCountry", "Flags/Tide"));
    EXPECT_EQ(Element("m_MyCountry").Rect().Size(), Vec2(35, 35));
    EXPECT_EQ(Element("m_OpCountry").Rect().Size(), Vec2(42, 30));
    EXPECT_EQ(Element("m_OpHead").Get<Image>().material, Material::Grey);
    EXPECT_TRUE(IsShown("m_OpCountry"));
    EXPECT_FALSE(IsShown("m_Friend_add") || IsShown("m_Friend_ok") || IsShown("m_AwardObj"));
    EXPECT_TRUE(IsShown("m_AwardBallObj"));
    EXPECT_EQ(ElementText("m_AwardBall"), "+20");
}

TEST_F(ResultPanel, RemembersAFriendRequestUntilTheNextOne)
{
    PlayMatch();
    Settle(kBothPlayers);
    ClickElement("m_Friend_add");
    EXPECT_EQ(Hear(MESSAGE(FriendApplyReq)).uid(), 2);
    EXPECT_TRUE(IsShown("m_Friend_ok"));

    Settle(kBothPlayers);
    EXPECT_THAT(Panels(), SizeIs(1));
    EXPECT_TRUE(IsShown("m_Friend_ok"));
    EXPECT_FALSE(IsShown("m_Friend_add"));
}

TEST_F(ResultPanel, IsNotDismissedByTapsThatWereMeantForTheGame)
{
    PlayMatch();
    Settle(kBothPlayers);
    for (int round = 0; round < 10; ++round) { // two thirds of a second
        Click(Element("m_Back"));
        Click(Element("m_Again"));
    }
    EXPECT_EQ(Returns(), 0);
}

TEST(Award, CountsOnlyAsANumberAboveZero)
{
    for (const char* amount : {"1", "0.5", "1500"})
        EXPECT_TRUE((BrenkoGameSDK::AwardResult{"coin", amount}.Grants("coin"))) << amount;
    for (const char* amount : {"", "0", "0.0", "-3", "12abc", "inf", "nan"})
        EXPECT_FALSE((BrenkoGameSDK::AwardResult{"coin", amount}.Grants("coin"))) << amount;
    EXPECT_FALSE((BrenkoGameSDK::AwardResult{"Coin", "1"}.Grants("coin")));
}

TEST_F(QuitDialog, RunsTheActionOfItsButtonAndReportsOnlyLeaving)
{
    std::string chosen;
    double leftAt = 0;
    const auto leave = [&] {
        chosen += "leave ";
        leftAt = Time::RealNow();
    };
    const auto ask = [&] {
        solo.askToQuit(
            leave, [&] { chosen += "stay "; }, 2);
    };
    LoadPractice();
    ASSERT_TRUE(StepUntil([&] { return !solo.calls.empty() && solo.calls.back() == "start"; }));
    const double startedAt = Time::RealNow();
    TakeHostCalls();

    ask();
    EXPECT_EQ(ElementText("m_Des"), "Are you sure you want to quite the game?");
    ClickElement("m_CancelBtn");
    EXPECT_THAT(TakeHostCalls(), IsEmpty());
    StepSeconds(2.5);
    ask();
    ClickElement("m_QuitBtn");
    EXPECT_EQ(chosen, "stay leave ");
    EXPECT_THAT(Panels(), IsEmpty());
    EXPECT_GT(leftAt - startedAt, 3); // the time on the game's own clock, however fast the frames ran
    EXPECT_THAT(TakeHostCalls(), ElementsAre(fmt::format("2 Game_quit_confirm_btn_click GameID=SOLO GameTime={:.3f}",
                                                         leftAt - startedAt)));
}

TEST_F(QuitDialog, WarnsInADuelAndGivesWayToTheResult)
{
    PlayMatch("DUEL");
    duel.askToQuit({}, {}, 2);
    ClickElement("m_QuitBtn");
    duel.askToQuit({}, {}, 1);
    EXPECT_EQ(ElementText("m_title"), "Forfeit Match");
    StepSeconds(1);
    EXPECT_FLOAT_EQ(Object("Forfeit match/Bg").LocalScale().x, 0.5f);
    Settle();
    EXPECT_THAT(Panels(), ElementsAre("FightScore_Win"));
}

} // namespace
