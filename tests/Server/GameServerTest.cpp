/*
 * Tests the game server from outside, through real connections of test players that send requests
 * and check the answers. The fixture starts one server per test at its first use, and its helpers
 * bring two players, home and away, into a match or a room with a shared start. From there the
 * tests follow exits, score reports, relays, dropped connections and repeated logins to the result
 * that each player receives. Options must be set before the first login, and home asks before
 * away, because the seats follow that order.
 */
#include "Server/GameServer.h"

#include "Server/TestPlayer.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <set>

namespace Server {
namespace {

namespace Id = Protocol::MessageId;
using namespace protocol;
using namespace std::chrono_literals;
using testing::HasSubstr;

// The response code of a refusal. The helpers that take a code expect 0 unless told otherwise.
constexpr int kRefused = 1;
constexpr int kWin = 1, kLoss = 2, kDraw = 3;
constexpr int kAction = 2, kGameOver = 3;
constexpr int kLeft = 3;

class GameServerTest : public testing::Test {
protected:
    // Home asks first and so has seat 1, which is index 0 in the player lists; away has seat 2,
    // index 1.
    struct Contest {
        TestPlayer home, away;
        PvpGameStartResp start;
    };

    // The server is constructed here with the options as they stand, so a test that changes them
    // must do so before anything calls this, logins included.
    GameServer& Running()
    {
        if (!m_Server)
            m_Server.emplace(m_Options);
        return *m_Server;
    }

    // The profile is kept because later helpers need the player's `uid`, to name a winner or a
    // friend. The token goes between single quotes in the message text, so it must not contain
    // one.
    TestPlayer LogIn(const std::string& token)
    {
        TestPlayer player(Running().Port());
        player.profile =
            player.Ask<TokenLoginReq, TokenLoginResp>(Id::TokenLoginReq, "token: '" + token + "'").playerbasedto();
        return player;
    }

    static void Match(TestPlayer& player, const std::string& game)
    {
        player.Ask<MatchReq, MatchResp>(Id::MatchReq, "gameNo: '" + game + "'");
    }

    static void EnterRoom(TestPlayer& player, const std::string& number)
    {
        player.Send<CustomRoomPlayerEnterReq>(Id::CustomRoomPlayerEnterReq, "customRoomNo: '" + number + "'");
    }

    static PvpGameStartResp ExpectMatchStart(TestPlayer& player)
    {
        EXPECT_EQ(player.Expect<MatchResultResp>(Id::MatchResultResp).playerlist_size(), 2);
        return player.Expect<PvpGameStartResp>(Id::PvpGameStartResp);
    }

    static PvpGameStartResp ExpectRoomStart(TestPlayer& player)
    {
        EXPECT_EQ(player.Expect<CustomRoomPlayerEnterResp>(Id::CustomRoomPlayerEnterResp).playerlist_size(), 2);
        return player.Expect<PvpGameStartResp>(Id::PvpGameStartResp);
    }

    Contest StartMatch(const std::string& game)
    {
        Contest contest{LogIn("home"), LogIn("away")};
        Match(contest.home, game);
        Match(contest.away, game);
        contest.start = ExpectMatchStart(contest.home);
        // Comparing the whole text of both messages shows that the two clients got the same room,
        // seed, seats and duration.
        EXPECT_EQ(ExpectMatchStart(contest.away).DebugString(), contest.start.DebugString());
        return contest;
    }

    Contest StartRoom()
    {
        Contest contest{LogIn("home"), LogIn("away")};
        EnterRoom(contest.home, "666");
        contest.home.ExpectSilence();
        EnterRoom(contest.away, "666");
        contest.start = ExpectRoomStart(contest.home);
        ExpectRoomStart(contest.away);
        return contest;
    }

    // Returns the score in the server's answer, which is not the one just sent if an earlier exit
    // has already fixed it.
    static int Exit(TestPlayer& player, int score)
    {
        return player.Ask<PlayerExitReq, PlayerExitResp>(Id::PlayerExitReq, fmt::format("score: {}", score)).score();
    }

    static void Relay(TestPlayer& player, int type, const std::string& json)
    {
        player.Send<PuzzleWorldSyncMsgReq>(Id::PuzzleWorldSyncMsgReq,
                                           fmt::format("msgType: {} jsonMsg: '{}'", type, json));
    }

    // The HP values belong to the seats and not to the sender, so both players report home's HP
    // first. Doubled braces in the format are literal ones.
    static void Report(TestPlayer& player, int rounds, int homeHp, int awayHp, const TestPlayer& winner)
    {
        Relay(player, kGameOver,
              fmt::format(R"({{"RemainRound":{},"HomeHP":{},"AwayHP":{},"win":{},"EventType":3}})", rounds, homeHp,
                          awayHp, winner.profile.uid()));
    }

    static std::string Relayed(TestPlayer& player, int code = 0)
    {
        return player.Expect<PuzzleWorldSyncMsgResp>(Id::PuzzleWorldSyncMsgResp, code).jsonmsg();
    }

    static PvpGameOverResp Result(TestPlayer& player) { return player.Expect<PvpGameOverResp>(Id::PvpGameOverResp); }

    static void AskStatus(TestPlayer& player, const std::string& room, int code = 0)
    {
        player.Ask<GameRoomGetStatusReq, GameRoomGetStatusResp>(Id::GameRoomGetStatusReq, "roomNo: '" + room + "'",
                                                                code);
    }

    // A fatal assertion in a helper ends only the helper, so a test whose connection does not
    // close is marked as failed but runs on.
    static void Drop(TestPlayer& player)
    {
        player.HangUp();
        ASSERT_TRUE(player.IsClosed());
    }

    // Each wait is either over at once or never, unless a test changes it before its first login.
    Options m_Options{.port = 0,
                      .standInWait = 1h,
                      .matchReveal = 0s,
                      .roomReveal = 0s,
                      .standInFinish = 0s,
                      .reconnectWait = 1h,
                      .reportWait = 1h};
    // Players are locals of the tests, so they are gone before the fixture destroys the server.
    std::optional<GameServer> m_Server;
};

TEST_F(GameServerTest, KnowsEachTokenAsOneLastingPlayer)
{
    TestPlayer first = LogIn("a");
    EXPECT_NE(LogIn("b").profile.uid(), first.profile.uid());

    // The second login with a token takes the player over: the profile stays the same, the older
    // connection is closed, and the new one answers.
    TestPlayer again = LogIn("a");
    EXPECT_EQ(again.profile.DebugString(), first.profile.DebugString());
    EXPECT_TRUE(first.IsClosed());
    EXPECT_EQ((again.Ask<Ping, Pong>(Id::Ping, "time: 77").time()), 77);
}

TEST_F(GameServerTest, PlaysAPractice)
{
    m_Options.duration = 7;
    TestPlayer player = LogIn("a");
    const auto start = player.Ask<PractiseStartReq, PractiseStartResp>(Id::PractiseStartReq, "gameNo: 'G_2048'");
    EXPECT_EQ(start.gameduration(), 7);

    EXPECT_EQ(Exit(player, 42), 42);
    const auto result = player.Expect<PractiseGameOverResp>(Id::PractiseGameOverResp);
    EXPECT_EQ(result.roomno(), start.roomno());
    EXPECT_EQ(result.score(), 42);
    EXPECT_EQ(result.playerawardlist().at(0).currency(), "coin");

    // The first exit settled the practice, so a second one is answered with the recorded 42 and
    // brings no second result.
    EXPECT_EQ(Exit(player, 99), 42);
    player.ExpectSilence();
}

TEST_F(GameServerTest, RefusesWhatItCannotDoAndSaysWhy)
{
    TestPlayer stranger(Running().Port());
    stranger.Ask<TokenLoginReq, TokenLoginResp>(Id::TokenLoginReq, "token: ''", kRefused);
    // That this gets an answer also shows that a refused login leaves the connection open. The
    // game is one the server knows, so what is lacking is the login.
    stranger.Ask<MatchReq, MatchResp>(Id::MatchReq, "gameNo: 'FLITWING'", kRefused);

    TestPlayer player = LogIn("a");
    player.Ask<MatchReq, MatchResp>(Id::MatchReq, "gameNo: 'CHESS'", kRefused);
    player.Ask<PractiseStartReq, PractiseStartResp>(Id::PractiseStartReq, "gameNo: 'CHESS'", kRefused);
    player.Ask<CustomRoomPlayerEnterReq, CustomRoomPlayerEnterResp>(Id::CustomRoomPlayerEnterReq, "", kRefused);
    player.Ask<PlayerExitReq, PlayerExitResp>(Id::PlayerExitReq, "score: 1", kRefused);
    AskStatus(player, "1001", kRefused);
    const auto duel =
        player.Ask<PractiseStartReq, PractiseStartResp>(Id::PractiseStartReq, "gameNo: 'ZARQUAD'", kRefused);
    EXPECT_THAT(duel.msg(), HasSubstr("two players"));

    // The frame itself is sound: length 5, four bytes of ID and one of body. The body is a lone
    // protobuf tag, 0x0A, which announces a field that never comes, so the request cannot be
    // parsed. The server refuses it and does not hang up.
    player.Write({0, 0, 0, 5, 0, 0, 0, Id::MatchReq, 0x0A});
    player.Expect<MatchResp>(Id::MatchResp, kRefused);
}

TEST_F(GameServerTest, ClosesOnABadFrameWhileTheOthersPlayOn)
{
    auto [home, away, start] = StartMatch("FLITWING");
    using Bytes = TestPlayer::Bytes;
    // The lengths in turn are 0xFF000000, which is negative as a signed number; 0x100001, one more
    // than 1 MiB; and 2, too short for the four bytes of an ID. The last frame has a fitting
    // length but the ID 99. Each closes its connection, so each needs a new login.
    for (const Bytes& bad : {Bytes{0xFF, 0, 0, 0}, {0, 0x10, 0, 1}, {0, 0, 0, 2, 0, 0}, {0, 0, 0, 4, 0, 0, 0, 99}}) {
        TestPlayer vandal = LogIn("vandal");
        vandal.Write(bad);
        EXPECT_TRUE(vandal.IsClosed()) << testing::PrintToString(bad);
    }
    // The match began before the bad frames, so its draw at 1 to 1 shows that closing those
    // connections did not disturb it.
    Exit(home, 1);
    Exit(away, 1);
    EXPECT_EQ(Result(home).playerresult(), kDraw);
}

TEST_F(GameServerTest, PairsPlayersOfOneGameAndSettlesByScoreWhenBothHaveFinished)
{
    m_Options.seed = 1234;
    TestPlayer otherGame = LogIn("c"), otherRoom = LogIn("d");
    Match(otherGame, "G_2048");
    // The room's number is the name of the game that is matched below. A server that kept rooms
    // and matches in one queue would pair this player with home.
    EnterRoom(otherRoom, "FLITWING");
    otherRoom.ExpectSilence();

    auto [home, away, start] = StartMatch("FLITWING");
    EXPECT_EQ(start.seed(), 1234);
    EXPECT_GT(start.gameduration(), 0);
    EXPECT_EQ(start.pvpgameplayerdtolist().at(0).uid(), home.profile.uid());
    EXPECT_EQ(start.pvpgameplayerdtolist().at(0).seatno(), 1);
    EXPECT_EQ(start.pvpgameplayerdtolist().at(1).seatno(), 2);

    Exit(home, 5);
    // This report comes after home's exit with 5. It is answered but must not count, since 50
    // would beat away's 8 and turn the result round.
    home.Ask<SAGameSyncScoreReq, SAGameSyncScoreResp>(Id::SAGameSyncScoreReq, "score: 50");
    Exit(away, 8);
    const auto lost = Result(home), won = Result(away);
    EXPECT_EQ(lost.playerresult(), kLoss);
    EXPECT_EQ(won.playerresult(), kWin);
    EXPECT_EQ(won.roomno(), start.roomno());
    EXPECT_EQ(won.playerdtolist().at(0).score(), 5);
    EXPECT_GT(won.playerawardlist_size(), lost.playerawardlist_size());
    otherGame.ExpectSilence();
    otherRoom.ExpectSilence();
}

TEST_F(GameServerTest, PairsNobodyWhoHasCancelledOrGone)
{
    TestPlayer cancelled = LogIn("a"), gone = LogIn("b");
    Match(cancelled, "FLITWING");
    cancelled.Ask<MatchCancelReq, MatchCancelResp>(Id::MatchCancelReq);
    // Both players asked for the game before home does. If either were still in the queue, home
    // would be paired with it and `StartMatch` would fail.
    Match(gone, "FLITWING");
    Drop(gone);

    auto [home, away, start] = StartMatch("FLITWING");
    // Home is already paired, so there is no longer a request to cancel.
    home.Ask<MatchCancelReq, MatchCancelResp>(Id::MatchCancelReq, "", kRefused);
    cancelled.ExpectSilence();
}

TEST_F(GameServerTest, GivesALonePlayerAStandInWithABelievableScore)
{
    m_Options.standInWait = 0s;
    TestPlayer player = LogIn("a");
    Match(player, "FLITWING");
    const auto standIn = ExpectMatchStart(player).pvpgameplayerdtolist().at(1).playerbasedto();
    EXPECT_NE(standIn.uid(), player.profile.uid());
    EXPECT_NE(standIn.avatar(), player.profile.avatar());
    Exit(player, 1000);
    EXPECT_THAT(Result(player).playerdtolist().at(1).score(), testing::AllOf(testing::Gt(0), testing::Lt(50)));

    // The same room twice: the second request is for a new game.
    for (const int score : {0, 6000}) {
        EnterRoom(player, "666");
        ExpectRoomStart(player);
        Exit(player, score);
        EXPECT_NEAR(Result(player).playerdtolist().at(1).score(), score, score / 2 + 5);
    }
}

TEST_F(GameServerTest, RemembersFriendRequestsForTheNextGame)
{
    // The statuses come in seat order, home's before away's. After home's request they are 3 and
    // 2, and after away has asked in return both are 1.
    const auto statuses = [](const PvpGameStartResp& start) {
        return std::pair(start.pvpgameplayerdtolist(0).friendstatus(), start.pvpgameplayerdtolist(1).friendstatus());
    };
    const auto ask = [](TestPlayer& from, const TestPlayer& to) {
        from.Ask<FriendApplyReq, FriendApplyResp>(Id::FriendApplyReq, fmt::format("uid: {}", to.profile.uid()));
    };
    auto first = StartMatch("FLITWING");
    EXPECT_EQ(statuses(first.start), std::pair(0, 0));
    ask(first.home, first.away);
    // Logging in again closes the connections of the contest before, so each request has to be
    // sent before the next match starts.
    auto second = StartMatch("FLITWING");
    EXPECT_EQ(statuses(second.start), std::pair(3, 2));
    ask(second.away, second.home);
    EXPECT_EQ(statuses(StartMatch("FLITWING").start), std::pair(1, 1));
}

TEST_F(GameServerTest, HandsAReturningPlayerTheResultThatCameMeanwhile)
{
    auto [home, away, start] = StartMatch("FLITWING");
    // Home finishes before its connection drops, and its seat is kept for an hour, so away's exit
    // settles the match at 9 to 3 with nobody there to receive home's result.
    Exit(home, 9);
    Drop(home);
    Exit(away, 3);
    Result(away);

    TestPlayer back = LogIn("home");
    // Only the player's own room is accepted. That request is what the test sends before it
    // expects the waiting result.
    AskStatus(back, "another room", kRefused);
    AskStatus(back, start.roomno());
    EXPECT_EQ(Result(back).playerresult(), kWin);
}

TEST_F(GameServerTest, SettlesWithTheLastScoreOfAPlayerWhoStaysAway)
{
    // Without a wait for the return, the seat is given up at once. Away never sends an exit, so
    // its last reported score, 4, stands in the result beside the status of one who left.
    m_Options.reconnectWait = 0s;
    auto [home, away, start] = StartMatch("FLITWING");
    away.Ask<SAGameSyncScoreReq, SAGameSyncScoreResp>(Id::SAGameSyncScoreReq, "score: 4");
    Drop(away);
    Exit(home, 6);
    const auto leaver = Result(home).playerdtolist().at(1);
    EXPECT_EQ(leaver.score(), 4);
    EXPECT_EQ(leaver.status(), kLeft);
}

TEST_F(GameServerTest, RelaysADuelToBothSeatsInOneOrder)
{
    auto [home, away, start] = StartMatch("ZARQUAD");
    constexpr int kEach = 50;
    for (int i = 0; i < kEach; ++i) {
        Relay(home, kAction, fmt::format("home {}", i));
        Relay(away, kAction, fmt::format("away {}", i));
    }
    std::map<std::string, int> counts;
    for (int i = 0; i < 2 * kEach; ++i) {
        const std::string text = Relayed(home), sender = text.substr(0, 4);
        // How the two senders' messages interleave is left open, but each sender's own must arrive
        // in order: the first from home is "home 0", the next "home 1". Both names have four
        // letters, which the cut above relies on.
        ASSERT_EQ(text, fmt::format("{} {}", sender, counts[sender]++));
        ASSERT_EQ(Relayed(away), text);
    }

    // In turn: type 7, JSON that breaks off, an HP given as text instead of a number, and a
    // message of 100,000 characters. The refusal goes to the sender alone, so away must stay
    // silent.
    for (const auto& [type, json] : {std::pair<int, std::string>{7, "{}"},
                                     {kGameOver, "{"},
                                     {kGameOver, R"({"RemainRound":0,"HomeHP":"1","AwayHP":1,"win":1})"},
                                     {kAction, std::string(100'000, 'x')}}) {
        Relay(home, type, json);
        Relayed(home, kRefused);
    }
    away.ExpectSilence();
}

TEST_F(GameServerTest, RelaysNothingBeforeTheStart)
{
    m_Options.standInWait = 0s;
    // The hour between the announcement of the opponent and the start leaves the player matched
    // but not yet playing, which is the state that the relay has to meet.
    m_Options.matchReveal = 1h;
    TestPlayer player = LogIn("a");
    Match(player, "ZARQUAD");
    player.Expect<MatchResultResp>(Id::MatchResultResp);
    Relay(player, kAction, "early");
    Relayed(player, kRefused);
}

TEST_F(GameServerTest, ResumesARoomWithTheSameStartAndNoLostRelay)
{
    auto [home, away, start] = StartRoom();
    Drop(away);
    Relay(home, kAction, "missed");
    // Home receives its own relay, which shows that the server handled it while away was gone.
    Relayed(home);

    TestPlayer back = LogIn("away");
    // Sent before the player has entered the room again. It must come after the relay that was
    // missed, so that the returning client sees the same order as home.
    Relay(back, kAction, "held back");
    EnterRoom(back, "666");
    back.Expect<CustomRoomPlayerEnterResp>(Id::CustomRoomPlayerEnterResp);
    EXPECT_EQ(back.Expect<PvpGameStartResp>(Id::PvpGameStartResp).DebugString(), start.DebugString());
    EXPECT_EQ(Relayed(back), "missed");
    EXPECT_EQ(Relayed(back), "held back");
    back.ExpectSilence();
}

TEST_F(GameServerTest, ResumesARoomWhenTheExitOvertakesTheRepeatedRequest)
{
    auto [home, away, start] = StartRoom();
    Exit(home, 1);
    TestPlayer back = LogIn("away");
    // The new connection sends its exit before it asks for the room, and the exit still counts,
    // since home gets its result. The request that follows is then answered with the entry, the
    // old start and the result, in that order.
    Exit(back, 2);
    Result(home);

    EnterRoom(back, "666");
    back.Expect<CustomRoomPlayerEnterResp>(Id::CustomRoomPlayerEnterResp);
    back.Expect<PvpGameStartResp>(Id::PvpGameStartResp);
    EXPECT_EQ(Result(back).playerresult(), kWin);
}

TEST_F(GameServerTest, GivesARoomsResultBeforeAnotherGameToOneWhoFinishedAndReconnects)
{
    for (const bool settledMeanwhile : {false, true}) {
        SCOPED_TRACE(settledMeanwhile);
        auto [home, away, start] = StartRoom();
        Exit(away, 2);
        Drop(away);
        if (settledMeanwhile) {
            Exit(home, 1);
            Result(home);
        }

        TestPlayer back = LogIn("away");
        // This one request serves twice. It first brings the result of the old game, at once or as
        // soon as home has finished, and then keeps the player's place for the next game in the
        // same room, which is why `back` does not ask again below.
        EnterRoom(back, "666");
        if (!settledMeanwhile) {
            back.ExpectSilence();
            Exit(home, 1);
            Result(home);
        }
        EXPECT_EQ(Result(back).roomno(), start.roomno());

        EnterRoom(home, "666");
        EXPECT_NE(ExpectRoomStart(back).roomno(), start.roomno());
        ExpectRoomStart(home);
        // Both finish the new game, so that the second pass of the loop does not find it still
        // open under the same room number.
        Exit(back, 0);
        Exit(home, 0);
        Result(back);
    }
}

TEST_F(GameServerTest, SettlesADuelByTheReportedWinnerOrElseByHp)
{
    struct Said {
        int rounds, homeHp, awayHp;
        bool homeWins;
    };
    // A winner whom both reports name wins, even at 3 HP to 9. If they disagree, HP decides: 12 to
    // 7 is a win and 7 to 7 a draw. When the reports differ in rounds, the one with fewer
    // remaining counts: in the last case 9 rounds beats 10, so home has 5 against 7 and loses.
    const struct {
        const char* name;
        Said home, away;
        int homeResult, homeScore;
    } cases[] = {
        {"a knock-out", {25, 0, 9, false}, {25, 0, 9, false}, kLoss, 0},
        {"agreement outweighs HP", {0, 3, 9, true}, {0, 3, 9, true}, kWin, 3},
        {"each names the other", {0, 12, 7, false}, {0, 12, 7, true}, kWin, 12},
        {"level", {0, 7, 7, false}, {0, 7, 7, true}, kDraw, 7},
        {"one clock let a round more pass", {10, 12, 7, false}, {9, 5, 7, true}, kLoss, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto [home, away, start] = StartRoom();
        Report(home, c.home.rounds, c.home.homeHp, c.home.awayHp, c.home.homeWins ? home : away);
        Report(home, 0, 30, 0, home); // only the first counts
        // The server must wait for away's report, for which it has an hour. Had the repeated
        // report been taken for the second one, a result would come here.
        home.ExpectSilence();
        Report(away, c.away.rounds, c.away.homeHp, c.away.awayHp, c.away.homeWins ? home : away);

        const auto result = Result(home);
        EXPECT_EQ(result.playerresult(), c.homeResult);
        EXPECT_EQ(result.playerdtolist().at(0).score(), c.homeScore);
        // Win and loss add up to 3, so taking home's result from 3 gives away's: 3 - 1 = 2. A draw
        // is the same for both.
        EXPECT_EQ(Result(away).playerresult(), c.homeResult == kDraw ? kDraw : kWin + kLoss - c.homeResult);
        Report(away, 0, 0, 30, away);
        away.ExpectSilence();
    }
}

TEST_F(GameServerTest, SettlesADuelByHpWhenNoSecondReportComes)
{
    m_Options.reportWait = 0s;
    auto [home, away, start] = StartMatch("ZARQUAD");
    // The report names away as the winner, but nobody confirms it, so the HP of 12 to 7 decides
    // for home.
    Report(home, 0, 12, 7, away);
    EXPECT_EQ(Result(home).playerresult(), kWin);
    EXPECT_EQ(Result(away).playerresult(), kLoss);
}

TEST_F(GameServerTest, GivesADuelToThePlayerWhoStays)
{
    auto [home, away, start] = StartMatch("ZARQUAD");
    // Asking for a match in another game gives up the duel. Away wins at once, and home gets no
    // result for the game it left.
    Match(home, "FLITWING");
    EXPECT_EQ(Result(away).playerresult(), kWin);
    home.ExpectSilence();
}

TEST_F(GameServerTest, ServesEveryPictureThatItNames)
{
    std::set<std::string> urls;
    for (const char* game : {"VIRUS_SHOOTER", "QUORVELLE", "CLASSIC_BLOCK_PUZZLE", "HEXAGON_BLOCK_PUZZLE", "G_2048",
                             "FLITWING", "CANDY_MATCH", "ZARQUAD"}) {
        TestPlayer player = LogIn(game);
        // This fails if the server does not know the game, so a misspelt name in the list does not
        // pass unnoticed.
        Match(player, game);
        urls.insert({Running().IconUrl(game), player.profile.avatar(), player.profile.countryicon()});
        if (player.profile.has_medalicon())
            urls.insert(player.profile.medalicon());
    }

    const std::string origin = fmt::format("http://127.0.0.1:{}", Running().ImagePort());
    httplib::Client http(origin);
    http.set_read_timeout(60s);
    for (const std::string& url : urls) {
        // The client takes only a path, so the origin is checked here and then cut off. The set
        // holds each address once, however many players share a picture.
        ASSERT_TRUE(url.starts_with(origin));
        const auto response = http.Get(url.substr(origin.size()));
        ASSERT_TRUE(response) << url;
        EXPECT_TRUE(response->body.starts_with("\x89PNG")) << url;
    }
    // A path that climbs out of the served folder must find nothing.
    EXPECT_EQ(http.Get("/../index.json")->status, 404);
}

TEST_F(GameServerTest, DoesNotStartOnATakenPort)
{
    // The running server belongs to the fixture and outlives both attempts, so its ports stay
    // taken throughout.
    EXPECT_ANY_THROW(GameServer({.port = static_cast<std::uint16_t>(Running().Port())}));
    EXPECT_ANY_THROW(GameServer({.port = static_cast<std::uint16_t>(Running().ImagePort() - 1)}));
}

} // namespace
} // namespace Server
