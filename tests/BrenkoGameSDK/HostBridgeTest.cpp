#include "BrenkoGameSDK/Network/MatchingCtrl.h"
#include "BrenkoGameSDK/Records/JsonCodec.h"
#include "Engine/Content/Library.h"
#include "PlatformStage.h"

using namespace BrenkoGameSDK;
using namespace testing;
using Engine::Log::Level;
using Testing::TakeErrors;

namespace {

using HostBridge = Testing::PlatformStage;

TEST_F(HostBridge, MalformedCallsChangeNothingAndTheNextGoodOneWorks)
{
    SetLogin();
    TakeHostCalls();

    for (const char* text :
         {"", "{", "[4]", R"({"index":"4"})", R"({"index":4.5})", R"({"index":4294967300})",
          R"({"index":4,"jsonData":{"gameNo":"SOLO"}})", R"({"index":4})", R"({"index":4,"jsonData":"{\"gameNo\":7}"})",
          R"({"index":3,"jsonData":"null"})", R"({"index":2,"jsonData":"{\"battleType\":\"3\"}"})",
          R"({"index":1,"jsonData":"{\"ip\":\"10.0.0.1\",\"port\":true}"})", R"({"index":6})"}) {
        SCOPED_TRACE(text);
        CallText(text);
        EXPECT_THAT(TakeErrors(), SizeIs(1));
    }
    Call(5, "anything");
    Call(0, "anything");
    EXPECT_THAT(TakeHostCalls(), IsEmpty());
    EXPECT_THAT(Panels(), IsEmpty());

    Call(4, R"({"gameNo": "SOLO", "unheardOf": [1, {}]})");
    EXPECT_EQ(Accept().token(), kToken);
}

TEST_F(HostBridge, TheTokenReachesNoLogLine)
{
    Engine::Log::Recorder recorders[] = {Engine::Log::Recorder(Level::Info), Engine::Log::Recorder(Level::Warning),
                                         Engine::Log::Recorder(Level::Error)};
    for (const char* text :
         {R"({"index":1,"jsonData":"{\"token\":\"s3cret\"})", R"({"index":1,"jsonData":"{\"token\":\"s3cret"})",
          R"({"index":1,"jsonData":"{\"token\":\"s3cret\",\"port\":\"1\"}"})",
          R"({"index":1,"jsonData":"{\"\\u0074oken\":\"s3cret\"}"})", R"({"index":1,"jsonData":{"token":"s3cret"}})",
          R"({"index":1,"jsonData":"s3cret"})", R"({"index":5,"token":"s3cret"})",
          R"({"jsonData":"{\"token\":\"s3cret\"}"})"})
        CallText(text);
    PlayPractice();
    Platform().ReturnPlatform(false);
    Call(0, "echo s3cret");
    Call(4, R"({"gameNo":"SOLO","gameIcon":"icon?key=s3cret"})");
    Accept();
    Tell(MESSAGE(TokenLoginResp), R"(code: 1 msg: "s3cret has expired: s3cret")");
    TakeErrors();

    for (Engine::Log::Recorder& recorder : recorders)
        EXPECT_THAT(recorder.Take(), AllOf(Not(IsEmpty()), Each(Not(HasSubstr(kToken)))));
}

TEST_F(HostBridge, AStartWithoutAUsableLoginRecordShowsAnError)
{
    for (const char* login : {"", R"({"ip":"example.org","port":1})", R"({"ip":"127.0.0.1","port":70000})"}) {
        SCOPED_TRACE(login);
        if (*login)
            Call(1, login);
        Call(2, R"({"gameNo":"SOLO"})");
        EXPECT_EQ(ElementText("m_Msg"), "Unable to connect to server.");
        ClickElement("m_Confirm");
        EXPECT_THAT(Panels(), IsEmpty());
    }
    EXPECT_EQ(Returns(), 3);
}

TEST_F(HostBridge, AStartIsIgnoredWhileAnotherIsPrepared)
{
    ReachSearch();
    RequestPractice("DUEL");
    EXPECT_THAT(Panels(), ElementsAre("Matching"));
    ExpectSilence();
    FindOpponent();
    StartMatch();
    EXPECT_THAT(solo.calls, ElementsAre("load", "start"));
}

TEST_F(HostBridge, AStartDuringAGameEndsItUnheardAndPlaysTheNewFlowToItsOneReturn)
{
    const struct {
        const char* state;
        std::function<void()> reach;
        std::vector<std::string> calls; // of the game, once it has been ended
        bool isLoaded = true;
    } states[] = {
        {"a matched game", [&] { PlayMatch(); }, {"load", "start", "exit"}},
        {"a practice", [&] { PlayPractice(); }, {"load", "start", "exit"}},
        {"a practice whose start is pending", [&] { LoadPractice(), StepSeconds(0.5); }, {"load", "exit"}},
        {"the result panel",
         [&] {
             PlayMatch();
             solo.finish(8);
             Hear(MESSAGE(PlayerExitReq));
             Tell(MESSAGE(PlayerExitResp), "score: 8");
             Settle();
         },
         {"load", "start", "settle", "exit"}},
        {"the error dialog",
         [&] { PlayMatch(), Tell(MESSAGE(GameRoomGetStatusResp), "code: 1"); },
         {"load", "start", "exit"}},
        {"a game that could not start",
         [&] {
             solo.breaks = {"start"};
             PlayMatch();
             solo.breaks.clear();
             TakeErrors();
         },
         {"load", "start", "exit"},
         false},
        {"an exit request that is never answered",
         [&] {
             PlayMatch();
             solo.finish(8);
             Hear(MESSAGE(PlayerExitReq));
         },
         {"load", "start", "settle", "exit"}},
        {"a match whose start never comes", [&] { ReachSearch(), FindOpponent(), StepSeconds(4); }, {"load", "exit"}},
    };
    const struct {
        const char* name;
        std::function<void()> request, play;
    } requests[] = {{"match", [&] { RequestMatch(); },
                     [&] {
                         Hear(MESSAGE(MatchReq));
                         Tell(MESSAGE(MatchResp), "maxMatchDuration: 10");
                         FindOpponent();
                         StartMatch("S");
                     }},
                    {"room", [&] { RequestRoom(); },
                     [&] {
                         Hear(MESSAGE(CustomRoomPlayerEnterReq));
                         Tell(MESSAGE(CustomRoomPlayerEnterResp), "playerList { uid: 1 } playerList { uid: 2 }");
                         StartMatch("S");
                     }},
                    {"practice", [&] { RequestPractice(); },
                     [&] {
                         Hear(MESSAGE(PractiseStartReq));
                         Tell(MESSAGE(PractiseStartResp), R"(roomNo: "S" gameDuration: 60)");
                         StepSeconds(1);
                     }}};

    Engine::Library::Get().Define(Engine::Library::kScenes, "Assets/Board", R"([{"name": "Board"}])");
    solo.scene = "Assets/Board";

    int returns = 0;
    for (const auto& state : states) {
        for (const auto& [name, request, play] : requests) {
            SCOPED_TRACE(fmt::format("{}, then a {}", state.state, name));
            const char* panel = name == std::string("practice") ? "Loading" : "Matching";
            solo.calls.clear();
            state.reach();
            TakeHostCalls();
            const BrenkoGameSDK::SynchronousScores oldScore = solo.score;
            const BrenkoGameSDK::SettleHandler oldFinish = solo.finish;
            Testing::WirePeer oldLine = std::move(*server);
            Engine::Log::Recorder warnings(Level::Warning);

            request();
            EXPECT_EQ(std::ranges::count(warnings.Take(), "Ending SOLO for the host's next request, SOLO"),
                      state.isLoaded);
            EXPECT_EQ(solo.calls, state.calls);
            EXPECT_THAT(Panels(), ElementsAre(panel));
            EXPECT_EQ(Engine::Scenes::Current(), ExchangePlatform::kEmptyScene) << "the panel stands over no game";
            EXPECT_TRUE(oldLine.IsClosed(Protocol::MessageId::Ping)) << "with nothing more of the game";
            EXPECT_EQ(Accept().loginway(), 1);
            // Nothing of the old game lives on: its callbacks, its start, its panels' clocks.
            oldScore(5, {});
            oldFinish(9);
            StepSeconds(4);
            EXPECT_EQ(solo.calls, state.calls);
            EXPECT_EQ(Returns(), returns);
            EXPECT_THAT(TakeHostCalls(), Each(Not(StartsWith("1"))));

            solo.calls.clear();
            LogIn();
            Tell(MESSAGE(PvpGameOverResp), R"(roomNo: "R" settlementType: 1 playerResult: 1)");
            Tell(MESSAGE(PractiseGameOverResp), R"(roomNo: "R" score: 8)");
            EXPECT_THAT(Panels(), ElementsAre(panel)) << "a settlement of the old room during the search";
            EXPECT_EQ(Returns(), returns);
            play();
            EXPECT_THAT(solo.calls, ElementsAre("load", "start"));
            EXPECT_THAT(Panels(), IsEmpty());
            Tell(MESSAGE(PractiseGameOverResp), R"(roomNo: "R" score: 8)");
            Settle();
            EXPECT_THAT(Panels(), IsEmpty()) << "a settlement of the old room";
            ExpectSilence();

            solo.finish(7);
            EXPECT_EQ(Hear(MESSAGE(PlayerExitReq)).score(), 7);
            Tell(MESSAGE(PvpGameOverResp), R"(roomNo: "S" settlementType: 1 playerResult: 1)");
            Tell(MESSAGE(PractiseGameOverResp), R"(roomNo: "S" score: 7)");
            ClickElement("m_Back");
            EXPECT_EQ(Returns(), ++returns);
            EXPECT_THAT(solo.calls, ElementsAre("load", "start", "settle", "exit"));
        }
    }
    EXPECT_THAT(duel.calls, IsEmpty());
}

TEST_F(HostBridge, TheTestPanelStartsFlowsOfWhichTheHostHearsNothing)
{
    const auto isTestPanelShown = [] { return Engine::Scenes::FindObject("TestPanel") != nullptr; };
    using enum MatchingCtrl::GameMode;
    EXPECT_THAT(Platform().TestToken(), MatchesRegex("guest-[0-9a-f]{6}"));

    for (const auto& [button, mode] : {std::pair{"Practice", Practice}, {"Match", Matching}, {"Room", Room}}) {
        StepSeconds(1);
        Click(std::string("TestPanel/") + button);
        EXPECT_FALSE(isTestPanelShown());
        EXPECT_EQ(Platform().MatchingCtrl().CurrentGameMode, mode);
        EXPECT_EQ(Platform().MatchingCtrl().CurrentGame, "FLITWING");
        Platform().ReturnPlatform(false);
        EXPECT_TRUE(isTestPanelShown());
    }
    EXPECT_THAT(TakeErrors(), Each(HasSubstr("tcp:连接失败"))); // unless a server has the test panel's fixed port
    EXPECT_THAT(TakeHostCalls(), IsEmpty());

    SetLogin();
    EXPECT_FALSE(isTestPanelShown());
    EXPECT_THAT(TakeHostCalls(), ElementsAre("3"));
}

TEST(Records, AreWrittenInTheOrderOfTheirFieldsAndReadBack)
{
    EXPECT_EQ((ReadyDot{.dotName = "a\"b", .dotData = {{"GameID", "\xff"}}}.ToJson()),
              R"({"dotName":"a\"b","dotData":{"GameID":"�"}})");

    const std::string text = R"({"playerResult":1,"settlementType":2,"awardList":[{"currency":"coin","amount":"5"}],)"
                             R"("Players":[{"score":-3,"rankNo":1,"uid":9007199254740993,"nickName":"熊猫",)"
                             R"("avatar":"","countryIcon":"","gender":0}]})";
    EXPECT_EQ(JsonData::ToObject<GameResultData>(text).value().ToJson(), text);
    EXPECT_EQ(JsonData::ToObject<GameOverData>(R"({"isButton":true,"score":null})").value().ToJson(),
              R"({"score":0,"isButton":true,"isPractice":false,"result":null})");
}

} // namespace
