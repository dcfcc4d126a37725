/*
 * Plays whole flows of the platform, from the host's request through login, search, load, start
 * and result to the return, and checks the panels, the calls to the game, the messages to the
 * server and what the host is told. The tests speak for the host, the server and the player in
 * turn, and simulated seconds move the timers. Two rules run through them: a flow returns to the
 * host exactly once, and nothing left over from one flow touches the next. The last test throws
 * random events at the same flows to check both.
 */
#include "BrenkoGameSDK/GameCtrl.h"
#include "BrenkoGameSDK/Network/MatchingCtrl.h"
#include "Engine/Content/Library.h"
#include "Engine/Os/Device.h"
#include "PlatformStage.h"

#include <random>

using namespace BrenkoGameSDK;
using namespace Engine;
using namespace testing;
using Testing::TakeErrors;

namespace {

using Flow = Testing::PlatformStage;

// The cover is looked up by name in the scenes. It stays over a game that is found or loaded and
// goes once the game starts.
bool IsCovered()
{
    return Scenes::FindObject("Cover") != nullptr;
}

TEST_F(Flow, AMatchRunsFromTheHostsCallToTheReturn)
{
    RequestMatch();
    EXPECT_EQ(Accept().ShortDebugString(), R"(token: "s3cret" loginWay: 1)");
    LogIn();
    EXPECT_EQ(Hear(MESSAGE(MatchReq)).ShortDebugString(),
              R"(gameNo: "SOLO" battleType: 3 currency: "coin" battleTicketAmount: "5")");
    Tell(MESSAGE(MatchResp), "maxMatchDuration: 10");
    // The host hears of the search in whole seconds: these 2.5 s become Match_time=2 in the list
    // at the end.
    StepSeconds(2.5);
    FindOpponent();
    EXPECT_EQ(ElementText("m_MyName"), "Ann");
    EXPECT_EQ(ElementText("m_OpName"), "Bob");
    EXPECT_FALSE(IsShown("m_Return"));
    EXPECT_TRUE(IsCovered());

    StartMatch();
    EXPECT_THAT(Panels(), IsEmpty());
    EXPECT_FALSE(IsCovered());
    // At the load the first two values are still 0; they come with the server's start, here 90 and
    // 1234.
    EXPECT_THAT(solo.loaded, FieldsAre(0, 0, 1, "", _));
    EXPECT_THAT(solo.started, FieldsAre(90, 1234, 1, "", _));
    // The seats came in the other order, and the list of the load is completed in place.
    EXPECT_THAT(*solo.loaded.playerInfos,
                ElementsAre(FieldsAre(1, "Ann", _, _, _, _, _, _, 2, 0), FieldsAre(2, "Bob", _, _, _, _, _, _, 1, 3)));

    // The two callbacks lead to different requests: a running score is only synchronised, while
    // finishing asks the server to let the player exit with the final score.
    solo.score(5, {});
    solo.finish(8);
    EXPECT_EQ(Hear(MESSAGE(SAGameSyncScoreReq)).score(), 5);
    EXPECT_EQ(Hear(MESSAGE(PlayerExitReq)).score(), 8);
    // The exit answer is not the result. It puts up the waiting panel with the player's own score,
    // and only the settlement replaces that with the win.
    Tell(MESSAGE(PlayerExitResp), "score: 8");
    EXPECT_THAT(Panels(), ElementsAre("WaitingOpponent"));
    EXPECT_EQ(ElementText("m_MyScore"), "8");
    Settle();
    EXPECT_THAT(Panels(), ElementsAre("FightScore_Win"));

    ClickElement("m_Again");
    // Playing again ends this flow like any other return: the connection closes, the empty scene
    // comes back, the game gets its exit, and the host's last call is the return "1".
    EXPECT_TRUE(server->IsClosed());
    EXPECT_EQ(Scenes::Current(), ExchangePlatform::kEmptyScene);
    EXPECT_THAT(solo.calls, ElementsAre("load", "start", "settle", "exit"));
    EXPECT_THAT(TakeHostCalls(),
                ElementsAre("3", "2 Game_match_enter GameID=SOLO", "4 Game_match_enter GameID=SOLO",
                            "4 Game_match_suc GameID=SOLO", "2 Game_match_suc GameID=SOLO Match_time=2",
                            "2 Game_start GameID=SOLO Type=1", "4 Game_start GameID=SOLO",
                            "4 Game_pvp_start GameID=SOLO", "4 StartTrial GameID=SOLO", "1"));
}

TEST_F(Flow, APracticeStartsASecondAfterItsLoadAndWaitsForNobody)
{
    // A finished match of another game comes first, so that anything it left behind would show up
    // in the practice.
    PlayMatch("DUEL");
    Platform().ReturnPlatform(false);
    TakeHostCalls();

    LoadPractice();
    // The start is due one second after the load: at 0.9 s only the load has been called, at 1.0 s
    // the game runs.
    StepSeconds(0.9);
    EXPECT_THAT(solo.calls, ElementsAre("load"));
    EXPECT_EQ(ElementText("m_GameName"), "A game");
    StepSeconds(0.1);
    EXPECT_THAT(Panels(), IsEmpty());
    // A practice keeps the seed it was loaded with and has a single player in its list.
    EXPECT_THAT(solo.started, FieldsAre(60, solo.loaded.seed, 1, "", Pointee(SizeIs(1))));
    EXPECT_THAT(TakeHostCalls(), ElementsAre("3", "2 Game_pritace_enter GameID=SOLO", "2 Game_start GameID=SOLO Type=0",
                                             "4 Game_start GameID=SOLO", "4 Game_Practice_start GameID=SOLO",
                                             "4 StartTrial GameID=SOLO"));

    // Neither the exit answer of a match nor the end of another room may finish this practice.
    // Only the answer for its own room "R" does, and it shows the result even with a code of 1 and
    // a score of 0.
    Tell(MESSAGE(PlayerExitResp), "score: 8");
    Tell(MESSAGE(PractiseGameOverResp), R"(roomNo: "another" score: 3)");
    EXPECT_THAT(Panels(), IsEmpty());
    Tell(MESSAGE(PractiseGameOverResp), R"(roomNo: "R" score: 0 code: 1)");
    EXPECT_THAT(Panels(), ElementsAre("PractiseWin"));
    EXPECT_EQ(ElementText("m_MyScore"), "0");
}

TEST_F(Flow, ARoomShowsItsPrizesBeforeTheRevealAndReturnsTheHostsNumber)
{
    RequestRoom();
    Accept();
    LogIn();
    EXPECT_EQ(Hear(MESSAGE(CustomRoomPlayerEnterReq)).customroomno(), "42");
    // Two numbers are in play: "R" is the server's room, "42" the one the host asked for, and the
    // return must carry the host's. The opponent is listed first here, so the player can't be
    // taken to be the first entry.
    Tell(MESSAGE(CustomRoomPlayerEnterResp), R"(roomNo: "R" successWaitDuration: 3
        playerList { uid: 2 nickName: "Bob" } playerList { uid: 1 }
        playerAwardList { currency: "coin" amount: "0" } playerAwardList { currency: "cup_coin" amount: "15" })");
    // Prizes are shown for 2 s before the reveal: not yet at 1.9 s, but at 2.1 s. The awaited 3 s
    // follow, so by 5.1 s the panel has closed. An award of amount 0, here the coin, stays hidden.
    StepSeconds(1.9);
    EXPECT_FALSE(IsShown("m_CoinObj"));
    EXPECT_TRUE(IsShown("m_BallObj"));
    EXPECT_EQ(ElementText("m_BallNum"), "15");
    EXPECT_FALSE(IsShown("m_VSTimeLine"));
    StepSeconds(0.2);
    EXPECT_TRUE(IsShown("m_VSTimeLine"));
    StepSeconds(3);
    EXPECT_THAT(Panels(), IsEmpty());
    // The panel is gone but the start push has not come, so the cover must still hide the loaded
    // game.
    EXPECT_TRUE(IsCovered());
    EXPECT_THAT(TakeHostCalls(),
                ElementsAre("3", "2 Battle_match_enter GameID=SOLO", "2 Battle_game_enter GameID=SOLO"));

    StartMatch();
    Settle();
    ClickElement("m_Back");
    EXPECT_EQ(TakeHostCalls().back(), R"(1 {"roomNo":"42"})");
}

TEST_F(Flow, ARoomOfAGameThisClientLacksShowsItsPrizesAndReturnsOnceWithTheHostsNumber)
{
    RequestRoom("CHESS");
    Accept();
    LogIn();
    Hear(MESSAGE(CustomRoomPlayerEnterReq));
    Tell(MESSAGE(CustomRoomPlayerEnterResp), R"(roomNo: "R" successWaitDuration: 3
        playerList { uid: 2 nickName: "Bob" } playerList { uid: 1 }
        playerAwardList { currency: "cup_coin" amount: "15" })");
    // The missing game is logged as an error, yet the panel goes on with its prizes, and the flow
    // ends by its own timer.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("gameId == CHESS")));
    EXPECT_TRUE(IsShown("m_PrizeObj"));
    EXPECT_TRUE(IsShown("m_BallObj"));
    EXPECT_EQ(ElementText("m_BallNum"), "15");
    EXPECT_FALSE(IsShown("m_MatchingTxt"));

    // The start push falls inside the panel's 5 s, made of 2 s of prizes and 3 s of waiting.
    // Stepping on to 7.5 s in all leaves time for a second return to show itself.
    StepSeconds(2.5);
    StartMatch();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("none is loaded")));
    StepSeconds(5);
    EXPECT_THAT(TakeHostCalls(), ElementsAre("3", "2 Battle_match_enter GameID=CHESS", R"(1 {"roomNo":"42"})"));
    EXPECT_EQ(Returns(), 1);
}

TEST_F(Flow, ACancelReturnsOnlyOnceTheServerAgrees)
{
    ReachSearch();
    StepSeconds(1);
    ClickElement("m_Return");
    Hear(MESSAGE(MatchCancelReq));
    EXPECT_EQ(TakeHostCalls().back(), "2 Game_match_cancel_btn_click GameID=SOLO Match_time=1");
    // A cancel with a code other than 0 is refused, so the search panel stays. The plain answer
    // that follows closes it and returns.
    Tell(MESSAGE(MatchCancelResp), "code: 1");
    EXPECT_THAT(Panels(), ElementsAre("Matching"));
    Tell(MESSAGE(MatchCancelResp));
    EXPECT_THAT(Panels(), IsEmpty());
    EXPECT_EQ(Returns(), 1);
}

TEST_F(Flow, ACancelBeforeTheLoginReturnsAtOnceAndSendsNothing)
{
    // Takes the total number of returns so far. The host's calls are compared as a whole list, so
    // an extra return or a missing cancel event fails too.
    const auto expectReturned = [&](int returns) {
        EXPECT_THAT(Panels(), IsEmpty());
        EXPECT_EQ(Returns(), returns);
        EXPECT_THAT(TakeHostCalls(), ElementsAre("3", "2 Game_match_cancel_btn_click GameID=SOLO Match_time=0", "1"));
    };

    // Connected, and the login is on its way.
    RequestMatch();
    Accept();
    ClickElement("m_Return");
    EXPECT_TRUE(server->IsClosed());
    expectReturned(1);

    // Not even connected.
    HoldCallers();
    RequestMatch();
    ClickElement("m_Return");
    // Time passes after the cancel so that a connection still under way could finish; it must not
    // bring back a panel or return again.
    StepSeconds(1);
    expectReturned(2);
}

TEST_F(Flow, TheSearchTimesOutWhenTheServerSaysEvenIfAnOpponentComesJustAfter)
{
    ReachSearch();
    // The search lasts 10 s: at 9.9 s there is no notice, at 10.1 s there is.
    StepSeconds(9.9);
    EXPECT_FALSE(IsShown("m_TimeOut"));
    StepSeconds(0.2);
    EXPECT_TRUE(IsShown("m_TimeOut"));
    // The opponent comes while the notice shows. The return must still wait for the notice to end,
    // and the game must not be loaded.
    Tell(MESSAGE(MatchResultResp), "playerList { uid: 2 }");
    EXPECT_EQ(Returns(), 0);
    StepSeconds(0.5);
    EXPECT_EQ(Returns(), 1);
    EXPECT_THAT(solo.calls, IsEmpty());
    EXPECT_TRUE(server->IsClosed());
}

TEST_F(Flow, ATimeOutReturnsItsFlowOnceWhateverComesDuringTheNotice)
{
    // Once the notice shows, neither an opponent nor a start begins a game, and nothing shows one. A room's prizes
    // take 2 s before the reveal, so a room may time out with its game loaded.
    const auto findInRoom = [&] {
        Tell(MESSAGE(CustomRoomPlayerEnterResp), "playerList { uid: 1 } playerList { uid: 2 }");
    };
    const struct {
        const char* road;
        std::function<void()> search, findOpponent;
        // Each road adds up to just past its limit, 10.1 s for a match and 100.1 s for a room. The
        // room found at 99 s would be revealed at 101 s, so the time-out at 100 s comes between
        // its load and its reveal.
        double untilOpponent, untilStart; // seconds of searching
        std::vector<std::string> loaded;
        std::function<void()> start = {}; // the start push, if not that of a game
    } roads[] = {{"a match, found in the notice", [&] { ReachSearch(); }, [&] { FindOpponent(); }, 10.1, 0, {}},
                 {"a room, found in the notice", [&] { ReachRoom(); }, findInRoom, 100.1, 0, {}},
                 {"a room, found just before", [&] { ReachRoom(); }, findInRoom, 99, 1.1, {"load"}},
                 {"a head-ball room, pushed in the notice",
                  [&] { ReachSearch("BALL"); },
                  [&] { FindOpponent(); },
                  10.1,
                  0,
                  {},
                  [&] { Tell(MESSAGE(HeadBallSyncRoomInfoResp), R"(syncType: 1 headBallRoomInfo { roomNo: "H" })"); }}};
    int returns = 0;
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        solo.calls.clear();
        road.search();
        StepSeconds(road.untilOpponent);
        // Drops what the host heard during the search, so that the check below covers only the
        // time from the opponent on.
        TakeHostCalls();
        road.findOpponent();
        StepSeconds(road.untilStart);
        ASSERT_TRUE(IsShown("m_TimeOut"));
        // An empty start means the usual start push. The head-ball road has its own, since its
        // game begins with a room message.
        road.start ? road.start() : StartMatch();
        EXPECT_EQ(solo.calls, road.loaded);
        EXPECT_THAT(ball.calls, IsEmpty());
        EXPECT_TRUE(IsCovered());
        // A head-ball room turns the screen to landscape when it takes effect, so portrait shows
        // that the push was ignored.
        EXPECT_EQ(Screen::Get().orientation, Orientation::Portrait);
        if (road.loaded.empty())
            EXPECT_NE(ElementText("m_MatchingTxt"), "Matched") << "the opponent is revealed";
        StepSeconds(1);
        EXPECT_EQ(Returns(), ++returns);
        EXPECT_THAT(TakeHostCalls(),
                    AllOf(Contains(StartsWith("1")),
                          Each(Not(AnyOf(HasSubstr("Game_match_suc"), HasSubstr("start"), HasSubstr("StartTrial"))))));
        // A game that was loaded before the time-out still has to get its exit, though it never
        // started.
        if (!road.loaded.empty())
            EXPECT_THAT(solo.calls, ElementsAre("load", "exit"));
    }

    // A return that comes first is the only one.
    ReachSearch();
    StepSeconds(10.1);
    // The cancel answer returns at once, and the end of the notice a moment later must not add
    // another: four roads and this one make 5.
    Tell(MESSAGE(MatchCancelResp));
    StepSeconds(1);
    EXPECT_EQ(Returns(), 5);

    // Even once the search has failed, a start that the host asks for inside the notice waits for its return.
    ReachSearch();
    StepSeconds(10.1);
    Tell(MESSAGE(MatchResultResp), "code: 1");
    RequestPractice();
    // No connection is made for the practice while the old flow still owes its return.
    EXPECT_FALSE(IsCalled());
    StepSeconds(1);
    EXPECT_EQ(Returns(), 6);
    EXPECT_THAT(Panels(), IsEmpty());
    PlayPractice();
    EXPECT_THAT(solo.calls, ElementsAre("load", "start"));
}

TEST_F(Flow, EveryRefusalIsShownAndLeavesNothingBehindItsReturn)
{
    const char* refusal = R"(code: 7 msg: "No.")";
    const auto refuse = [&](auto request, auto answer) {
        // The returned function runs after refuse has ended, so the request and the answer are
        // copied into it, not referred to.
        return [=, this] {
            (this->*request)("SOLO");
            Accept();
            LogIn();
            Tell(answer, refusal);
        };
    };
    const std::function<void()> roads[] = {
        refuse(&Flow::RequestMatch, MESSAGE(TokenLoginResp)),
        refuse(&Flow::RequestMatch, MESSAGE(MatchResp)),
        refuse(&Flow::RequestRoom, MESSAGE(CustomRoomPlayerEnterResp)),
        refuse(&Flow::RequestPractice, MESSAGE(PractiseStartResp)),
        refuse(&Flow::RequestPractice, MESSAGE(GameRoomGetStatusResp)),
        refuse(&Flow::RequestMatch, MESSAGE(MatchResultResp)),
    };
    int flows = 0;
    for (const auto& road : roads) {
        SCOPED_TRACE(flows);
        road();
        EXPECT_EQ(ElementText("m_Msg"), "No.");
        ClickElement("m_Confirm");
        EXPECT_THAT(Panels(), IsEmpty());
        // Longer than the 100 s of a room's search, so any timer left over from the refused flow
        // would fire and raise the count of returns.
        StepSeconds(101);
        EXPECT_EQ(Returns(), ++flows);
    }
    // A failed match is reported to the host with the server's own text as the reason.
    EXPECT_THAT(TakeHostCalls(), Contains("2 Game_match_failed GameID=SOLO Match_failed_reson=No. Match_time=0"));
}

TEST_F(Flow, ALoginWithoutAProfileHasFailedAndASecondErrorReplacesTheText)
{
    RequestPractice();
    Accept();
    Tell(MESSAGE(TokenLoginResp));
    EXPECT_EQ(ElementText("m_Msg"), "Unable to connect to server.");
    ExpectSilence();
    // A further error reuses the open dialog: there is one "Error" panel, and its text is the
    // later one.
    Tell(MESSAGE(MatchResp), R"(code: 1 msg: "Second")");
    EXPECT_THAT(Panels(), ElementsAre("Loading", "Error"));
    EXPECT_EQ(ElementText("m_Msg"), "Second");
}

TEST_F(Flow, APracticeStartAWaitingMessageAndTheGamesCallbacksDieWithTheReturn)
{
    LoadPractice();
    // The practice would start at 1 s, so at 0.4 s its start is still pending when the player
    // leaves.
    StepSeconds(0.4);
    // The button is only pressed here. The messages arrive while it is held, and the release,
    // which makes the click, comes once the log shows them received, so they are still waiting
    // when the flow returns.
    Press(CenterOf(Element("m_Quite")));
    for (int i = 0; i < 20; ++i)
        server->Send<protocol::PlayerExitResp>(Protocol::MessageId::PlayerExitResp);
    server->Send<protocol::MatchResp>(Protocol::MessageId::MatchResp, "code: 1");
    AwaitLog("tcp收到：-30");
    Release();
    EXPECT_EQ(TakeHostCalls().back(), "1");

    // The game may keep its callbacks after its exit. Calling them then must send nothing, show
    // nothing and not return a second time.
    solo.score(1, {});
    solo.finish(1);
    solo.askToQuit({}, {}, 2);
    StepSeconds(5);
    EXPECT_THAT(solo.calls, ElementsAre("load", "exit"));
    EXPECT_THAT(Panels(), IsEmpty());
    EXPECT_THAT(TakeHostCalls(), IsEmpty());
    EXPECT_TRUE(server->IsClosed());
    EXPECT_FALSE(IsCalled());
}

TEST_F(Flow, AResultBeforeTheLoginIsDroppedAlsoWhenAnEarlierFlowLeftAProfile)
{
    // The first round logs in at its end and so leaves a profile behind. In the second round the
    // results again come before the login, and that old profile must not let them through.
    for (int flow = 0; flow < 2; ++flow) {
        RequestMatch();
        Accept();
        FindOpponent();
        Tell(MESSAGE(PvpGameOverResp));
        Tell(MESSAGE(PractiseGameOverResp));
        EXPECT_THAT(Panels(), ElementsAre("Matching"));
        LogIn();
        Platform().ReturnPlatform(false);
    }
    EXPECT_THAT(solo.calls, IsEmpty());
}

TEST_F(Flow, NeitherTheExitAnswerNorAStartDisturbsAFinalResult)
{
    PlayMatch();
    Settle();
    // Once the result is final, the exit answer must not put the waiting panel over it, and a
    // repeated start must not start the game again.
    Tell(MESSAGE(PlayerExitResp));
    StartMatch();
    EXPECT_THAT(Panels(), ElementsAre("FightScore_Win"));
    EXPECT_THAT(solo.calls, ElementsAre("load", "start"));

    ClickElement("m_Back");
    // The next match has no final result yet, so the same exit answer brings up the waiting panel
    // again.
    PlayMatch();
    Tell(MESSAGE(PlayerExitResp));
    EXPECT_THAT(Panels(), ElementsAre("WaitingOpponent"));
}

TEST_F(Flow, AnUnknownGameIsNeverStartedAndItsLoadingPanelCanBeLeft)
{
    LoadPractice("CHESS");
    // With no game loaded, the push and the practice's own timer together log a single further
    // error, and the host never hears of a start.
    StartMatch();
    StepSeconds(2);
    EXPECT_THAT(TakeErrors(), ElementsAre("当前客户端不存在 gameId == CHESS的游戏", HasSubstr("none is loaded")));
    EXPECT_THAT(TakeHostCalls(), Each(Not(HasSubstr("Game_start"))));
    ClickElement("m_Quite");
    EXPECT_EQ(Returns(), 1);
}

TEST_F(Flow, AMatchOfAnUnknownGameReturnsWhenItsPanelHasHadItsTime)
{
    ReachSearch("CHESS");
    FindOpponent();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("gameId == CHESS")));
    // Nobody presses anything here: the panel runs out by itself, and since there is no game to
    // show, the flow returns.
    StepSeconds(4);
    EXPECT_EQ(Returns(), 1);
}

TEST_F(Flow, AListWithoutAnOpponentOrWithTooFewSeatsDoesNoHarm)
{
    ReachSearch();
    // The only entry is the player, so no opponent can be found. The list is logged and dropped,
    // and the search can still take a proper one.
    Tell(MESSAGE(MatchResultResp), "playerList { uid: 1 }");
    EXPECT_THAT(TakeErrors(), ElementsAre("匹配结果里面没有对手id ,  list.Count == 1"));
    EXPECT_THAT(solo.calls, IsEmpty());

    FindOpponent();
    // One seat entry for two players: the first gets its seat 4, the second is left with 0.
    Tell(MESSAGE(PvpGameStartResp), "pvpGamePlayerDTOList { uid: 9 seatNo: 4 }");
    EXPECT_THAT(*solo.started.playerInfos,
                ElementsAre(Field(&GamePlayerInfo::index, 4), Field(&GamePlayerInfo::index, 0)));
}

TEST_F(Flow, AGameThatCannotBeLoadedOrStartedShowsAnErrorReturnsOnceAndTheNextStartPlays)
{
    // The first scene cannot be parsed, the second is valid. "Assets/Nowhere" is never defined and
    // so serves as the missing one.
    Library::Get().Define(Library::kScenes, "Assets/Broken", "{");
    Library::Get().Define(Library::kScenes, "Assets/Board", R"([{"name": "Board"}])");
    const struct {
        const char* fault;
        // Where the load breaks, the exit breaks as well, so the clean-up has to carry on past a
        // second exception.
        std::set<std::string> breaks;
        std::string scene;
        std::vector<std::string> calls;
        bool arrivalThrows = false; // a listener of the scene's arrival
    } faults[] = {
        {"its load throws", {"load", "exit"}, "", {"load", "exit"}},
        {"its load throws once it has asked for its scene", {"load", "exit"}, "Assets/Board", {"load", "exit"}},
        {"its scene is broken", {}, "Assets/Broken", {"load", "exit"}},
        {"its scene is missing", {}, "Assets/Nowhere", {"load", "exit"}},
        {"its scene's arrival throws", {}, "Assets/Board", {"load", "exit"}, true},
        {"its start throws", {"start"}, "", {"load", "start", "exit"}},
        {"its start throws with its scene in", {"start"}, "Assets/Board", {"load", "start", "exit"}}};
    const struct {
        const char* road;
        std::function<void()> play;
        std::string entry; // what the host hears of a loaded game
    } roads[] = {{"a practice", [&] { LoadPractice(), StepSeconds(1); }, "Game_pritace_enter"},
                 {"a match", [&] { ReachSearch(), FindOpponent(), StepSeconds(4); }, ""},
                 {"a room",
                  [&] {
                      ReachRoom();
                      Tell(MESSAGE(CustomRoomPlayerEnterResp), "playerList { uid: 1 } playerList { uid: 2 }");
                      StepSeconds(4);
                  },
                  "Battle_game_enter"}};

    // Every fault is played on every road, 7 times 3 rounds, and each round returns twice: once
    // for the failure and once for the practice after it.
    int returns = 0;
    for (const auto& [fault, breaks, scene, calls, arrivalThrows] : faults) {
        for (const auto& [road, play, entry] : roads) {
            SCOPED_TRACE(fmt::format("{} in {}", road, fault));
            solo.calls.clear();
            solo.breaks = breaks;
            solo.scene = scene;
            // Lives for one round only, so the listener is gone before the next. It compares the
            // path because other scenes arrive too, and those must not throw.
            const Subscription arrival = Scenes::Loaded().Connect([&](const std::string& path) {
                if (arrivalThrows && path == scene)
                    throw std::runtime_error("a broken arrival");
            });
            // A practice starts by itself within its second. A match or a room with only its load
            // noted still needs the push.
            play();
            // Only a loaded game is started.
            if (solo.calls.size() == 1 && !server->HasHungUp())
                StartMatch();

            EXPECT_EQ(solo.calls, calls);
            EXPECT_THAT(Panels(), ElementsAre("Error"));
            EXPECT_EQ(ElementText("m_Msg"), "Sorry, this game could not be started.");
            EXPECT_TRUE(IsCovered());
            const std::vector<std::string> told = TakeHostCalls();
            EXPECT_THAT(told, Each(Not(AnyOf(HasSubstr("start"), HasSubstr("StartTrial"), StartsWith("1")))));
            // The host is told of an entry only after the load succeeded. If just the start fails,
            // that entry has already been sent and is not taken back.
            if (!std::ranges::count(calls, "start"))
                EXPECT_THAT(told, Each(Not(AnyOf(HasSubstr("Battle_game_enter"), HasSubstr("Game_pritace_enter")))))
                    << "a game whose load failed was never entered";
            else if (!entry.empty())
                EXPECT_THAT(told, Contains("2 " + entry + " GameID=SOLO")) << "an entry already told stays told";
            EXPECT_THAT(TakeErrors(), Contains(HasSubstr("SOLO could not be")));
            EXPECT_TRUE(server->IsClosed(Protocol::MessageId::Ping)) << "the server is left to settle the seat";
            EXPECT_FALSE(Platform().GameCtrl().HasGame());
            EXPECT_EQ(Scenes::Current(), ExchangePlatform::kEmptyScene) << "nothing of the game runs behind the dialog";

            ClickElement("m_Confirm");
            EXPECT_EQ(Returns(), ++returns);
            EXPECT_THAT(Panels(), IsEmpty());

            // The faults are taken out so that the following practice can succeed, which shows
            // that the failure left nothing in its way.
            solo.calls.clear();
            solo.breaks.clear();
            solo.scene.clear();
            PlayPractice();
            EXPECT_THAT(solo.calls, ElementsAre("load", "start"));
            EXPECT_THAT(TakeHostCalls(), Contains("4 StartTrial GameID=SOLO"));
            Platform().ReturnPlatform(false);
            EXPECT_EQ(Returns(), ++returns);
            TakeHostCalls();
        }
    }
}

TEST_F(Flow, TheLaterOfTwoGamesUnderOneIdIsPlayed)
{
    // Set up before the game is added, or the warning about the repeated ID would be missed.
    Log::Recorder warnings(Log::Level::Warning);
    Testing::FakeSolo later;
    GameCtrl::AddGame("SOLO", &later);
    EXPECT_THAT(warnings.Take(), ElementsAre("重复添加相同的游戏ID: gameId  ==  SOLO"));
    PlayPractice();
    EXPECT_THAT(later.calls, ElementsAre("load", "start"));
}

TEST_F(Flow, ADuelsMessagesAreRelayedByTheirType)
{
    const auto relay = [&](const std::string& text) { Tell(MESSAGE(PuzzleWorldSyncMsgResp), text); };
    PlayMatch("DUEL");
    duel.overRound("a");
    duel.sendHandle("b");
    duel.gameOver("c");
    // The number tells the other side what the text is: 1 for the end of a round, 2 for a handle,
    // 3 for the end of the game, whatever the order of the calls.
    for (const char* sent : {R"(jsonMsg: "a" msgType: 1)", R"(jsonMsg: "b" msgType: 2)", R"(jsonMsg: "c" msgType: 3)"})
        EXPECT_EQ(Hear(MESSAGE(PuzzleWorldSyncMsgReq)).ShortDebugString(), sent);

    // For "DUEL" only type 2 reaches the game. Type 1 is passed over, type 3 is logged as unknown,
    // and a message with a code logs its text and is not relayed.
    relay(R"(msgType: 1 jsonMsg: "a")");
    relay(R"(msgType: 2 jsonMsg: "b")");
    relay(R"(msgType: 3 jsonMsg: "c")");
    relay(R"(msgType: 2 jsonMsg: "d" code: 1 msg: "No.")");
    EXPECT_THAT(TakeErrors(), ElementsAre("方形之路没有这个消息号： data.MsgType == 3", "No."));

    Platform().ReturnPlatform(false);
    PlayMatch("STATES");
    // In "STATES" type 1 does reach the same fake game, as a state.
    relay(R"(msgType: 1 jsonMsg: "e")");
    EXPECT_THAT(duel.calls, ElementsAre("load", "start", "handle b", "exit", "load", "start", "state e"));
}

TEST_F(Flow, ALandscapeGameTurnsTheScreenAndReturnsHalfASecondLate)
{
    ReachSearch("BALL");
    FindOpponent();
    // A room push without its room data is logged and never gets to the game, so only the two
    // below are noted as "room".
    Tell(MESSAGE(HeadBallSyncRoomInfoResp), "syncType: 1");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("without its room")));
    Tell(MESSAGE(HeadBallSyncRoomInfoResp), R"(syncType: 2 headBallRoomInfo { roomNo: "first" })");
    // Both pushes are relayed, but the room number is taken from the first alone.
    Tell(MESSAGE(HeadBallSyncRoomInfoResp), R"(syncType: 2 headBallRoomInfo { roomNo: "second" })");
    EXPECT_EQ(Platform().MatchingCtrl().RoomNo, "first");
    EXPECT_EQ(Screen::Get().orientation, Orientation::LandscapeLeft);
    Tell(MESSAGE(HeadBallSyncPosResp));
    Tell(MESSAGE(HeadBallSyncActionResp));
    Tell(MESSAGE(HeadBallSyncScoreResp));
    Tell(MESSAGE(HeadBallSyncTimeResp));

    Tell(MESSAGE(GameRoomGetStatusResp), "code: 1");
    // The exit and the turn back to portrait happen at once, while the host's return follows half
    // a second later.
    ClickElement("m_Confirm");
    EXPECT_EQ(Screen::Get().orientation, Orientation::Portrait);
    EXPECT_THAT(ball.calls, ElementsAre("load", "room", "room", "position", "action", "score", "time", "exit"));
    StepSeconds(0.4);
    // Asking for a return again at 0.4 s neither hurries nor doubles the one that is pending; at
    // 0.6 s there is exactly one.
    Platform().ReturnPlatform(false);
    EXPECT_EQ(Returns(), 0);
    StepSeconds(0.2);
    EXPECT_EQ(Returns(), 1);
}

TEST_F(Flow, AHeadBallRoomTakesEffectEvenWithoutItsGame)
{
    ReachSearch("BALL");
    // No opponent was found, so no game is loaded to take the room. The error is logged, but the
    // room number and the landscape screen are set all the same.
    Tell(MESSAGE(HeadBallSyncRoomInfoResp), R"(syncType: 3 headBallRoomInfo { roomNo: "early" })");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("IShuttlecockBall")));
    EXPECT_EQ(Platform().MatchingCtrl().RoomNo, "early");
    EXPECT_EQ(Screen::Get().orientation, Orientation::LandscapeLeft);
}

TEST_F(Flow, ALateReturnDoesNotEndTheNextFlow)
{
    PlayMatch("BALL");
    Settle();
    ClickElement("m_Back");
    // The practice begins within the half second of the old return. That return is made right
    // away, before the new flow, and its timer must not end the practice later.
    LoadPractice();
    EXPECT_EQ(Returns(), 1);
    StepSeconds(1);
    EXPECT_EQ(Returns(), 1);
    EXPECT_THAT(solo.calls, ElementsAre("load", "start"));
    EXPECT_EQ(Platform().MatchingCtrl().CurrentGame, "SOLO");
}

// The parameter is the seed of the random order.
class AnyOrder : public Testing::PlatformStage, public WithParamInterface<int> {};

TEST_P(AnyOrder, OfMessagesIsSurvived)
{
    // A short wait of 1 s lets a found opponent get through its panel within the few steps of time
    // that a flow may draw.
    const char* players = "successWaitDuration: 1 playerList { uid: 1 } playerList { uid: 2 }";
    const std::vector<std::function<void()>> events = {
        [&] { LogIn(); },
        [&] { StartMatch(); },
        [&] { Settle("settlementType: 1 playerDTOList {} playerDTOList { playerBaseDTO { uid: 2 } }"); },
        [&] { Tell(MESSAGE(MatchResp), "maxMatchDuration: 1000"); },
        [&] { Tell(MESSAGE(MatchResultResp), players); },
        [&] { Tell(MESSAGE(MatchResultResp), "code: 1"); },
        [&] { Tell(MESSAGE(MatchCancelResp)); },
        [&] { Tell(MESSAGE(CustomRoomPlayerEnterResp), players); },
        [&] { Tell(MESSAGE(PractiseStartResp), R"(roomNo: "R")"); },
        [&] { Tell(MESSAGE(PractiseGameOverResp), R"(roomNo: "R")"); },
        [&] { Tell(MESSAGE(PvpGameOverResp)); },
        [&] { Tell(MESSAGE(PlayerExitResp)); },
        [&] { Tell(MESSAGE(PuzzleWorldSyncMsgResp), "msgType: 2"); },
        [&] { Tell(MESSAGE(HeadBallSyncRoomInfoResp), "headBallRoomInfo {}"); },
        [&] { Tell(MESSAGE(HeadBallSyncPosResp)); },
        [&] { StepSeconds(1.1); },
    };

    // The generator's sequence is fixed by the standard, and taking remainders keeps the choices
    // the same everywhere, so a failing seed can be replayed.
    std::mt19937 random(GetParam());
    constexpr std::array kRequests{&AnyOrder::RequestMatch, &AnyOrder::RequestRoom, &AnyOrder::RequestPractice};
    constexpr std::array kGames{"SOLO", "DUEL", "BALL", "CHESS"};
    for (int flow = 0; flow < 12; ++flow) {
        (this->*kRequests[random() % kRequests.size()])(kGames[random() % kGames.size()]);
        Accept();
        // Up to 16 events are drawn, but none after the return, since a later one would no longer
        // test this flow.
        for (int i = 0; i < 16 && Returns() == flow; ++i)
            events[random() % events.size()]();
        // Events alone may leave a flow open, so it is ended by hand to give each round its one
        // return.
        if (Returns() == flow)
            Platform().ReturnPlatform(false);
        // Must hold before the loop goes on, as the next rounds compare the count of returns with
        // their own number.
        ASSERT_EQ(Returns(), flow + 1);
        ASSERT_THAT(Panels(), IsEmpty());
    }
    // Whatever throws is logged under its object's path.
    EXPECT_THAT(TakeErrors(), Each(Not(HasSubstr("ExchangePlatform"))));

    // After twelve disordered flows a plain practice must still load and start.
    solo.calls.clear();
    PlayPractice();
    EXPECT_THAT(solo.calls, ElementsAre("load", "start"));
}

// The end of the range is left out: seeds 0 to 7, which makes 8 times 12, or 96 flows.
INSTANTIATE_TEST_SUITE_P(Seeds, AnyOrder, Range(0, 8));

} // namespace
