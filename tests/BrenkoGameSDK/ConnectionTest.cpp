/*
 * Plays the client against a test server and checks what becomes of its connection: pings,
 * unreadable messages, breaks, the reconnect and the return from the background. A typical test
 * reaches a match, room or search, breaks the link, accepts the client's second connect and
 * answers its login. It then hears, in order, what the client sends, and expects silence where
 * nothing may follow.
 */
#include "PlatformStage.h"

using namespace Engine;
using namespace testing;
using Testing::TakeErrors;

namespace {

constexpr const char* kLost = "You've lost your network connection.";

class Connection : public Testing::PlatformStage {
protected:
    /// Ends the stream, and waits until the client has begun its check.
    void HangUp()
    {
        server->HangUp();
        // The client notices the break on its own, so stepping time before this line is logged
        // could start too early.
        AwaitLog("开始,发送Ping");
    }

    void ComeToForeground()
    {
        runtime.Post(AppEvent::Foreground);
        // A frame of no duration lets the event be handled without moving any timer.
        runtime.Frame(0);
    }

    protocol::TokenLoginReq AcceptReconnect()
    {
        // Just past the wait before a reconnect: at 0.9 seconds `IsTriedAgainOnceOnly` still sees
        // no result.
        StepSeconds(1.1);
        return Accept();
    }
};

TEST_F(Connection, IsPingedEveryFifteenSecondsOfBeingConnected)
{
    // Time before the match must not count. If it did, the ping would come about 5 seconds into
    // the match and break the silence.
    StepSeconds(10);
    PlayMatch();
    StepSeconds(14.9);
    ExpectSilence();
    StepSeconds(0.2);
    // The time is in milliseconds; one in seconds would be about a thousand times smaller and
    // fail.
    EXPECT_GT(Hear(MESSAGE(Ping)).time(), 1'600'000'000'000);
    ExpectSilence();
}

TEST_F(Connection, HandsOverOneMessageAFrameAndSkipsThoseItCannotRead)
{
    PlayMatch("DUEL");
    // One write, so that the frames arrive together: too short, malformed, then two moves.
    server->Write({0, 0, 0, 2, 0xff, 0xff,                                    //
                   0, 0, 0, 5, 0xff, 0xff, 0xff, 0x37, 0x1a,                  //
                   0, 0, 0, 9, 0xff, 0xff, 0xff, 0x37, 0x1a, 1, 'a', 0x20, 2, //
                   0, 0, 0, 9, 0xff, 0xff, 0xff, 0x37, 0x1a, 1, 'b', 0x20, 2});
    // "load" and "start" are already there, so this waits for the first move. The exact list then
    // shows that the second was not handed over in the same frame.
    Await([&] { return duel.calls.size() > 2; });
    EXPECT_THAT(duel.calls, ElementsAre("load", "start", "handle a"));
    AwaitHandled();
    EXPECT_EQ(duel.calls.back(), "handle b");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no message ID"), HasSubstr("malformed PuzzleWorldSyncMsgResp")));
}

TEST_F(Connection, ThatCannotBeMadeShowsAnError)
{
    StopListening();
    RequestMatch();
    AwaitPanel("Error");
    EXPECT_EQ(ElementText("m_Msg"), kLost);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("tcp:连接失败")));
}

TEST_F(Connection, RepeatsAnExitRequestUntilItIsAnswered)
{
    PlayMatch();
    solo.finish(7);
    Hear(MESSAGE(PlayerExitReq));
    // In the first round the exit request is unanswered and must be repeated after the login. It
    // is then answered, so the second reconnect brings only the status request.
    for (const bool isAnswered : {false, true}) {
        HangUp();
        AcceptReconnect();
        LogIn();
        Hear(MESSAGE(GameRoomGetStatusReq));
        if (!isAnswered) {
            EXPECT_EQ(Hear(MESSAGE(PlayerExitReq)).score(), 7);
            Tell(MESSAGE(PlayerExitResp));
        }
        ExpectSilence();
    }
}

TEST_F(Connection, ThatRepeatsARoomsStartDoesNotRestartItsGame)
{
    PlayRoom();
    // The start is told a second time, yet the game must have loaded and started only once.
    StartMatch();
    EXPECT_THAT(solo.calls, ElementsAre("load", "start"));
}

TEST_F(Connection, IsMendedAndWhatWasSaidMeanwhileFollowsTheNewLogin)
{
    PlayMatch();
    server.reset(); // so that the check's own ping meets a dead socket
    AwaitLog("开始,发送Ping");
    solo.score(1, {});
    StepSeconds(0.7);
    solo.score(2, {});
    EXPECT_EQ(AcceptReconnect().loginway(), 2);
    // The new login has been requested but not answered, so this too must be held back, as the
    // silence below confirms.
    solo.finish(3);
    ExpectSilence();

    LogIn();
    EXPECT_EQ(Hear(MESSAGE(GameRoomGetStatusReq)).roomno(), "R");
    EXPECT_EQ(Hear(MESSAGE(SAGameSyncScoreReq)).score(), 1);
    EXPECT_EQ(Hear(MESSAGE(SAGameSyncScoreReq)).score(), 2);
    EXPECT_EQ(Hear(MESSAGE(PlayerExitReq)).score(), 3);
    ExpectSilence();
    EXPECT_THAT(Panels(), IsEmpty());
}

TEST_F(Connection, KeepsAMoveThroughABadFrameAndASecondBreakBeforeTheLogin)
{
    PlayMatch("DUEL");
    // The leading 0xff makes the length negative, so here the client breaks off because of a bad
    // frame, not a hang-up.
    server->Write({0xff, 0, 0, 0});
    AwaitLog("开始,发送Ping");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Bad frame length")));
    duel.sendHandle("move");
    AcceptReconnect();
    // The second break comes before the login is answered, so the move has to outlast two
    // connections.
    HangUp();
    AcceptReconnect();
    LogIn();
    Hear(MESSAGE(GameRoomGetStatusReq));
    EXPECT_EQ(Hear(MESSAGE(PuzzleWorldSyncMsgReq)).jsonmsg(), "move");
}

TEST_F(Connection, IsTriedAgainOnceOnly)
{
    PlayMatch();
    // With nobody listening, the one retry is bound to fail.
    StopListening();
    HangUp();
    StepSeconds(0.9);
    EXPECT_THAT(Panels(), IsEmpty());
    StepSeconds(0.2);
    AwaitPanel("Error");
    EXPECT_EQ(ElementText("m_Msg"), kLost);
    // Neither a new score nor five more seconds may cause another attempt; a second one would add
    // a second connect error.
    solo.score(1, {});
    StepSeconds(5);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("tcp:连接失败")));
}

TEST_F(Connection, MendedDuringTheSearchAsksForTheMatchAgain)
{
    ReachSearch();
    HangUp();
    // The search is cancelled while the link is down. After the login, the match request is
    // repeated first and the cancel follows it.
    ClickElement("m_Return");
    EXPECT_EQ(AcceptReconnect().loginway(), 1);
    LogIn();
    Hear(MESSAGE(MatchReq));
    Hear(MESSAGE(MatchCancelReq));
    ExpectSilence();
}

TEST_F(Connection, MendedInARoomEntersItAgainWithoutDisturbingTheGame)
{
    PlayRoom();
    HangUp();
    EXPECT_EQ(AcceptReconnect().loginway(), 1);
    LogIn();
    EXPECT_EQ(Hear(MESSAGE(CustomRoomPlayerEnterReq)).customroomno(), "42");
    // This repeats the answer to entering the room, which must neither load nor start the game
    // again.
    Tell(MESSAGE(CustomRoomPlayerEnterResp), "playerList { uid: 1 } playerList { uid: 2 }");
    EXPECT_THAT(solo.calls, ElementsAre("load", "start"));
    Settle();
    EXPECT_THAT(Panels(), ElementsAre("FightScore_Win"));
}

TEST_F(Connection, FoundAliveOnComingBackIsNeverCheckedAgain)
{
    // Coming back before there is a connection must not use up the check that the match needs
    // later.
    ComeToForeground();
    PlayMatch();
    ComeToForeground();
    Hear(MESSAGE(Ping));
    // Said while the check is under way; the request is heard only after the Pong has arrived.
    solo.finish(3);
    Tell(MESSAGE(Pong));
    StepSeconds(0.6);
    EXPECT_EQ(Hear(MESSAGE(PlayerExitReq)).score(), 3);

    // The second return sends no ping, and the hang-up after it leads straight to the error panel
    // without a reconnect.
    ComeToForeground();
    ExpectSilence();
    server->HangUp();
    AwaitPanel("Error");
    EXPECT_EQ(ElementText("m_Msg"), kLost);
    EXPECT_FALSE(IsCalled());
}

TEST_F(Connection, IsFoundAliveOnComingBackByAPongThatCannotBeRead)
{
    PlayMatch();
    ComeToForeground();
    Hear(MESSAGE(Ping));
    const uint8_t truncated[] = {0x08};
    // The message ID can be read and the body cannot. Its arrival alone has to count as the
    // answer.
    server->Write(
        TovaldSDK::TCP::MakeFrame(TovaldSDK::TCP::TCPUtils::AddIndexToData(Protocol::MessageId::Pong, truncated)));
    AwaitHandled();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("malformed Pong")));

    // Well past the 1.1 seconds after which other tests accept a reconnect, so a client that had
    // ignored this Pong would have called by now.
    StepSeconds(2);
    EXPECT_FALSE(IsCalled());
    solo.finish(3);
    EXPECT_EQ(Hear(MESSAGE(PlayerExitReq)).score(), 3);
}

TEST_F(Connection, ThatIsSilentOnComingBackIsReplaced)
{
    PlayPractice();
    ComeToForeground();
    // No Pong was told, so the client's new call is what shows that it gave up the silent
    // connection.
    EXPECT_EQ(AcceptReconnect().loginway(), 2);
}

TEST_F(Connection, IsNotMendedAfterTheReturnAndCarriesNothingIntoTheNextFlow)
{
    // Two moments of the wait, both before the reconnect would be due.
    for (const double seconds : {0.2, 0.7}) {
        PlayMatch();
        HangUp();
        solo.finish(3);
        StepSeconds(seconds);
        Platform().ReturnPlatform(false);
        // Records only from the return on. The text looked for is what `ConnectAgain` logs.
        Log::Recorder lines(Log::Level::Info);
        StepSeconds(3);
        EXPECT_THAT(lines.Take(), Each(Not(HasSubstr("重新连接"))));
        EXPECT_THAT(Panels(), IsEmpty());
    }

    PlayMatch();
    HangUp();
    AcceptReconnect();
    LogIn();
    Hear(MESSAGE(GameRoomGetStatusReq));
    // The exit requests of the two matches before would show up here if they had been carried
    // over.
    ExpectSilence();
}

} // namespace
