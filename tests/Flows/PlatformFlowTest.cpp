/*
 * Plays whole flows of the client against a running server process: a request, the game, its
 * result and the return to the host. A test steps the client's frames and clicks what its scene
 * shows, and waits for a condition wherever the server's answer decides the moment. Several tests
 * put a `BadLine` between the two to hold back or cut the traffic. The fixture starts a new server
 * and client for each test, so nothing carries over from one to the next.
 */
#include "Flows/Harness/BadLine.h"

#include <gmock/gmock.h>

using namespace testing;
using Testing::BadLine;
using Testing::DrivenClient;
using enum DrivenClient::Mode;

namespace {

constexpr const char* kGame = "FLITWING";

class Platform : public Test {
protected:
    // Both checks read one snapshot, so they speak of the same moment. The result panel alone is
    // not enough, as it can be up while the scene still has `WaitingOpponent`.
    static bool ShowsFinalResult(DrivenClient& player)
    {
        const Testing::SeenScene scene = player.Scene();
        return scene.Bound("UIResult", "m_Back") && !scene.Find("WaitingOpponent");
    }

    /// Waits until the login has been answered. Over a `BadLine`, the request for a match has not been passed on yet.
    static void AwaitOwnName(DrivenClient& player)
    {
        player.Await([&] { return player.Bound("UIMatching", "m_MyName").text.starts_with("Player "); });
    }

    // The order of these two matters: the client is built with the running server, and is
    // destroyed before it.
    Testing::ServerProcess server;
    DrivenClient client{server};
};

TEST_F(Platform, PlaysTwoPracticesInARowOverABadLineAndKeepsNothingOfThem)
{
    BadLine line(client);
    std::vector<Testing::Json> afterEach;
    for (int play = 0; play < 2; ++play) {
        client.Play(kGame);
        client.Quit();
        client.AwaitObject("PractiseWin");
        EXPECT_THAT(client.Bound("UIResult", "m_MyNick").text, "Player 1");
        client.ClickBound("UIResult", "m_Back");
        EXPECT_THAT(client.Returns(), ElementsAre(""));
        // Both counts are taken at the same point, two steps after the return, or they could not
        // be compared.
        client.Step(2);
        afterEach.push_back(client.Do({{"do", "stats"}}));
    }
    // What the first play loads may stay, but the second must add nothing. Equal counts alone
    // would also accept, say, three routines left after each play, so routines and bodies must be
    // 0 as well.
    EXPECT_EQ(afterEach[0], afterEach[1]);
    EXPECT_EQ(afterEach[1]["routines"], 0);
    EXPECT_EQ(afterEach[1]["bodies"], 0);
}

TEST_F(Platform, TwoClientsMeetInAMatchAndInARoom)
{
    DrivenClient rival(server);
    const std::vector both{&client, &rival};
    // The lines let both requests arrive together, however slow the machine: neither player gets a stand-in.
    BadLine line(client, BadLine::kWhole), rivalsLine(rival, BadLine::kWhole);
    for (const DrivenClient::Mode mode : {Match, Room}) {
        for (DrivenClient* each : both) {
            each->Request(kGame, mode, "42");
            AwaitOwnName(*each);
        }
        // Neither game can start before both players have asked, so the two clients are awaited
        // together.
        DrivenClient::AwaitAll(both, [&] { return client.HasStarted() && rival.HasStarted(); });

        client.Quit();
        // The rival quits only after the client has been seen waiting. If both quit at once, that
        // state could be missed.
        client.AwaitObject("WaitingOpponent");
        rival.Quit();
        DrivenClient::AwaitAll(both, [&] { return client.Shows("FightScore_Draw") && rival.Shows("FightScore_Draw"); });
        EXPECT_EQ(client.Bound("UIResult", "m_OpNick").text, rival.Bound("UIResult", "m_MyNick").text);

        for (DrivenClient* each : both) {
            each->ClickBound("UIResult", "m_Again");
            // Both modes were given the number 42, but only a room hands it back to the host.
            EXPECT_THAT(each->Returns(), ElementsAre(mode == Room ? R"({"roomNo":"42"})" : ""));
        }
    }
}

TEST_F(Platform, ASearchCanBeCancelled)
{
    BadLine line(client, BadLine::kWhole);
    client.Request(kGame, Match);
    AwaitOwnName(client);
    client.ClickBound("UIMatching", "m_Return");
    // The return may take some frames, so the panel is checked only after the host has been told.
    client.Await([&] { return !client.Returns().empty(); });
    EXPECT_FALSE(client.Shows("Matching") || client.HasReported("Game_match_suc"));
}

TEST_F(Platform, ASearchTimesOutOnASilentServerAndTheNextFlowWorks)
{
    BadLine line(client);
    client.Request(kGame, Match);
    AwaitOwnName(client);
    client.StepSeconds(101);
    EXPECT_THAT(client.Returns(), ElementsAre(""));
    EXPECT_FALSE(client.Shows("Matching"));
    client.Play(kGame);
}

TEST_F(Platform, TheServersRefusalIsShown)
{
    const struct {
        const char *token, *game;
        DrivenClient::Mode mode;
        const char* text;
    } cases[] = {
        {"", kGame, Practice, "You need a token to log in."},
        {"a", "CHESS", Match, "This game is not available."},
    };
    // One client goes through both cases, so the second also shows that a refusal leaves it fit
    // for another request.
    for (const auto& c : cases) {
        client.token = c.token;
        client.Request(c.game, c.mode);
        client.AwaitObject("Error");
        EXPECT_EQ(client.Bound("UIError", "m_Msg").text, c.text);
        client.ClickBound("UIError", "m_Confirm");
        EXPECT_THAT(client.Returns(), ElementsAre(""));
    }
}

TEST_F(Platform, AStartDuringAGameEndsItUnheardAndPlaysTheNewGameToItsOwnReturn)
{
    const struct {
        const char* game;
        DrivenClient::Mode mode;
        const char* next;
        DrivenClient::Mode nextMode;
        double play; // seconds of the new game: the server settles the seat that was left after 10
    } cases[] = {{kGame, Match, "CANDY_MATCH", Practice, 12}, {"CANDY_MATCH", Practice, kGame, Match, 1}};
    for (const auto& [game, mode, next, nextMode, play] : cases) {
        SCOPED_TRACE(fmt::format("{}, then {}", game, next));
        client.Play(game, mode);
        client.StepSeconds(1);
        client.Play(next, nextMode);
        client.StepSeconds(play);
        // In the first case 12 seconds have passed, so the server has settled the abandoned match
        // while the new game runs. That must neither reach the host nor open a panel here.
        EXPECT_THAT(client.Returns(), IsEmpty());
        EXPECT_FALSE(client.Shows("UIResult") || client.Shows("Error"));

        client.Quit();
        client.Await([&] { return ShowsFinalResult(client); });
        client.ClickBound("UIResult", "m_Back");
        EXPECT_THAT(client.Returns(), ElementsAre(""));
    }
}

class Reconnect : public Platform, public WithParamInterface<DrivenClient::Mode> {};

TEST_P(Reconnect, CarriesTheExitThatWasAskedForMeanwhile)
{
    BadLine line(client);
    client.Play(kGame, GetParam());
    client.Click(client.Object("Exit"));
    client.StepSeconds(1);
    // The button is looked up before the cut and clicked after it, when the first connection is
    // gone.
    const Testing::SeenObject confirm = client.Bound("UIForfeitMatch", "m_QuitBtn");

    // Coming to the foreground begins the check at once, wherever the news of the cut may be.
    line.Cut();
    client.Do({{"do", "app"}, {"event", "foreground"}});
    client.Click(confirm);
    client.StepSeconds(1.1);
    client.Await([&] { return ShowsFinalResult(client); });
    // The first connection and a single reconnect.
    EXPECT_EQ(line.Connections(), 2);
    EXPECT_FALSE(client.Shows("Error"));
    // `Each` also accepts an empty list: the cut may go unlogged, but no other kind of error may
    // appear.
    EXPECT_THAT(client.TakeErrors(), Each(StartsWith("tcp:")));
}

INSTANTIATE_TEST_SUITE_P(Modes, Reconnect, Values(Practice, Match, Room));

} // namespace
