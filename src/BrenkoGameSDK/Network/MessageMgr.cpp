/*
 * Carries messages between the server and the two controllers over one socket, and tries to
 * restore a lost connection. The socket's callbacks only write to a state under a mutex; Tick
 * takes from it, one payload a frame, and hands that to the controller method for its ID. The
 * link's state decides whether a message is sent, held or dropped: a check leads from Probing or
 * Broken back to Open, by way of Reconnecting and LoggingIn if a new connection is needed. SetCtrl
 * must come before the first message, and Created before the first connect.
 */
#include "BrenkoGameSDK/Network/MessageMgr.h"

#include "BrenkoGameSDK/GameCtrl.h"
#include "BrenkoGameSDK/Network/MatchingCtrl.h"
#include "BrenkoGameSDK/Panels/UIError.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Protocol/MessageId.h"
#include "Protocol/protocol.pb.h"

using namespace Engine;
using namespace protocol;
using namespace TovaldSDK::TCP;

namespace BrenkoGameSDK {
namespace {

namespace Id = Protocol::MessageId;

constexpr double kPongSeconds = 0.5;
constexpr double kSecondsBeforeReconnect = 0.5;

int64_t UtcNow()
{
    return TCPUtils::GetUTC_TimeStampFromDateTime(std::chrono::system_clock::now());
}

/// These are made anew on every connection, so holding one for the next would send it twice.
bool FollowsEveryConnect(int32_t id)
{
    return id == Id::TokenLoginReq || id == Id::GameRoomGetStatusReq || id == Id::MatchReq ||
           id == Id::CustomRoomPlayerEnterReq || id == Id::PractiseStartReq;
}

/// The exit request, or a duel's end report. The game does nothing more until the server has answered it.
bool IsLastWord(int32_t id, const Protocol::Message& message)
{
    constexpr int kGameOver = 3;
    const auto* relay = dynamic_cast<const PuzzleWorldSyncMsgReq*>(&message);
    return id == Id::PlayerExitReq || (relay && relay->msgtype() == kGameOver);
}

bool AnswersLastWord(int32_t id)
{
    // Each of the three settles the wait, whichever last word was sent.
    return id == Id::PlayerExitResp || id == Id::PractiseGameOverResp || id == Id::PvpGameOverResp;
}

/// `line` is for the log: {0} is the reply's code and {1} its text.
template <class Reply>
std::optional<Reply> Read(ByteView body, std::string_view line = {})
{
    // Each reply type needs code() and msg(), even if it is read without a line, because the
    // logging below is compiled for all of them.
    Reply reply;
    if (!Protocol::Parse(body, reply)) {
        Log::Error("Dropping a malformed {}", TypeName<Reply>());
        return std::nullopt;
    }
    if (!line.empty())
        Log::Info(fmt::runtime(line), reply.code(), reply.msg());
    return reply;
}

// The handler's parameter type decides which message is parsed, so the switch in GetMessage has to
// name only the method. A malformed body never reaches the handler.
template <class Target, class Reply>
void Deliver(ByteView body, Target* target, void (Target::*handler)(const Reply&), std::string_view line = {})
{
    if (const std::optional<Reply> reply = Read<Reply>(body, line))
        (target->*handler)(*reply);
}

} // namespace

// Runs the action with the lock held and returns its result by value, so a caller works on a copy
// taken at one moment.
template <class Action>
auto MessageMgr::Locked(Action action)
{
    const std::lock_guard lock(m_Mutex);
    return action(m_Shared);
}

// Tests and sets under one lock, so an error in between is not overwritten. If SocketError has
// turned Probing into Broken, a late pong cannot set the link to Open.
bool MessageMgr::Advance(Link from, Link to)
{
    const std::lock_guard lock(m_Mutex);
    if (m_Shared.m_Link != from)
        return false;
    m_Shared.m_Link = to;
    return true;
}

void MessageMgr::SetCtrl(ExchangePlatform& platform, MatchingCtrl& matchingCtrl, GameCtrl& gameCtrl)
{
    m_Platform = &platform;
    m_MatchingCtrl = &matchingCtrl;
    m_GameCtrl = &gameCtrl;
}

void MessageMgr::Created()
{
    m_SocketCtrl.CallConnected.Add([this] { SocketConnected(); });
    m_SocketCtrl.CallReceive.Add([this](const Bytes& payload) { SocketReceive(payload); });
    m_SocketCtrl.CallError.Add([this] { SocketError(); });
}

void MessageMgr::Tick()
{
    // The time adds up only while the socket is connected, so the interval pauses during a break.
    if (m_SocketCtrl.IsConnect() && (m_PingTime += Time::Delta()) >= m_PingTotalTime) {
        m_PingTime = 0;
        SendPing();
    }

    // The callbacks only ask for a check; the routine is started here, and clearing the request in
    // the same step starts it once.
    if (Locked([](Shared& shared) { return std::exchange(shared.m_IsCheckRequested, false); }))
        m_Check = StartRoutine(CheckConnection());

    // Takes the oldest payload out and releases the lock before handling it, since a handler may
    // send, which locks again, or close the connection, which clears the queue. The rest of an
    // ended flow is then not handled.
    std::optional<Bytes> payload;
    Locked([&](Shared& shared) {
        if (!shared.Datas.empty()) {
            payload = std::move(shared.Datas.front());
            shared.Datas.pop_front();
        }
    });
    if (payload)
        GetMessage(*payload);

    if (const auto error = Locked([](Shared& shared) { return std::exchange(shared.m_Msg, std::nullopt); })) {
        UIError::Create(*m_Platform, *error);
        m_SocketCtrl.Close();
    }
}

void MessageMgr::ApplicationChanged(AppEvent event)
{
    if (event == AppEvent::Background) {
        Log::Info("切出");
    } else if (event == AppEvent::Foreground) {
        Log::Info("切回");
        // Without a connection there is nothing to probe.
        if (!m_SocketCtrl.IsConnect())
            return;
        Locked([](Shared& shared) {
            // The exchange gives the old value, so a check that is already requested is not
            // requested twice. Probing makes SendMessage hold the game's messages until a pong
            // shows that the connection survived the background.
            if (!shared.m_IsChecking && !std::exchange(shared.m_IsCheckRequested, true)) {
                Log::Info("切回断线检测");
                shared.m_Link = Link::Probing;
            }
        });
    } else if (event == AppEvent::Quit) {
        m_SocketCtrl.Close();
        Reset(Link::Closed);
    }
}

// The connection

void MessageMgr::ConnectServer(const std::string& address, int port)
{
    // The order matters: the old socket is closed before the reset, and the new one connects after
    // it, or the reset could wipe the news of the connection. A failure is left for Tick to show.
    m_SocketCtrl.CloseAsync();
    Reset(Link::Open);
    if (!m_SocketCtrl.Connect(address, port))
        Locked([](Shared& shared) { shared.m_Msg = UIError::kCannotConnect; });
}

void MessageMgr::CloseConnect()
{
    m_SocketCtrl.CloseAsync();
    Reset(Link::Closed);
}

/// The socket must be closed, or it could fill again what this clears.
void MessageMgr::Reset(Link link)
{
    // A check left running would later close and reopen the connection of the next flow.
    m_Check.Stop();
    m_Held.clear();
    m_LastWord.reset();
    // Replaces the whole state, so queued payloads, a pending error and a requested check go too.
    Locked([&](Shared& shared) { shared = {.m_Link = link, .m_IsFirstConnect = link == Link::Open}; });
}

void MessageMgr::SocketConnected()
{
    Locked([](Shared& shared) {
        shared.m_IsChecking = false;
        shared.m_IsFirstConnect = false;
        // Queues a payload that is only an ID, so the login is sent from Tick like the answer to
        // any message, and not from inside the callback.
        shared.Datas.push_back(TCPUtils::IntToBytesJava(Id::Connected));
    });
}

void MessageMgr::SocketReceive(const Bytes& payload)
{
    Locked([&](Shared& shared) { shared.Datas.push_back(payload); });
}

void MessageMgr::SocketError()
{
    Locked([](Shared& shared) {
        // Nothing is left to lose when closed, and when broken the reconnect is already on its
        // way.
        if (shared.m_Link == Link::Closed || shared.m_Link == Link::Broken)
            return;
        // The check that set out to probe now finds no Probing to advance from, and reconnects.
        if (shared.m_Link == Link::Probing) {
            shared.m_Link = Link::Broken;
        } else if (shared.m_IsFirstConnect || shared.m_IsChecking) {
            // A first connect or a reconnect that fails is told to the player and not tried again.
            // During a reconnect m_IsChecking is still set, as only SocketConnected lowers it on
            // that path.
            shared.m_Msg = UIError::kConnectionLost;
        } else {
            Log::Info("重新连接检测");
            shared.m_Link = Link::Broken;
            shared.m_IsCheckRequested = true;
        }
    });
}

Routine MessageMgr::CheckConnection()
{
    Log::Info("开始,发送Ping");
    Locked([](Shared& shared) { shared.m_IsChecking = true; });
    SendPing();
    co_await Seconds(kPongSeconds);
    // Needs both the pong and a link that no error has touched. After a plain error the link is
    // Broken, so this fails and the reconnect follows about a second after the check began: 0.5
    // for the pong and 0.5 after the close.
    if (m_IsPong && Advance(Link::Probing, Link::Open)) {
        Log::Info("未断开");
        SendHeld();
        co_return;
    }

    Log::Info("重新连接");
    m_SocketCtrl.CloseAsync();
    co_await Seconds(kSecondsBeforeReconnect);
    // The last word may have been lost with the old connection, so it goes out again after the
    // other held messages. The count keeps it from being sent twice if it was held anyway.
    if (m_LastWord && std::ranges::count(m_Held, *m_LastWord) == 0)
        m_Held.push_back(*m_LastWord);
    // Set only now, since SocketError ignores errors while the link is Broken but must report a
    // failed reconnect. OnConnected also advances from this state.
    Locked([](Shared& shared) { shared.m_Link = Link::Reconnecting; });
    m_SocketCtrl.ConnectAgain();
}

// Sending

void MessageMgr::SendMessage(int32_t id, const Protocol::Message& message)
{
    const Link link = Locked([](Shared& shared) { return shared.m_Link; });
    if (link == Link::Closed)
        return Log::Warning("Dropping message {}: its flow has ended", id);

    Log::Info("tcp发送: {}", id);
    const Bytes payload = TCPUtils::AddIndexToData(id, Protocol::Encode(message));
    // Remembered even if it is only held, until one of the server's answers clears it.
    if (IsLastWord(id, message))
        m_LastWord = payload;
    // While the link is not open, an exit request waits in m_Held, but a login goes straight out
    // if the socket is connected. Without a socket the login is dropped, as the next connection
    // makes a new one.
    if (link != Link::Open && !FollowsEveryConnect(id))
        m_Held.push_back(payload);
    else if (link == Link::Open || m_SocketCtrl.IsConnect()) // an error now would pass for a failed reconnect
        m_SocketCtrl.AddSendQueue(payload);
}

void MessageMgr::SendHeld()
{
    for (const Bytes& payload : std::exchange(m_Held, {}))
        m_SocketCtrl.AddSendQueue(payload);
}

void MessageMgr::SendPing()
{
    // Lowered even if no ping can be sent, so a check without a connection ends in a reconnect and
    // is not satisfied by an older pong.
    m_IsPong = false;
    if (!m_SocketCtrl.IsConnect())
        return;
    Ping ping;
    ping.set_time(UtcNow());
    Queue(Id::Ping, ping);
}

void MessageMgr::SendNetTimeSyncRequest(int64_t serverTime)
{
    NetTimeSyncReq request;
    request.set_servertimestamp(serverTime);
    request.set_clienttimestamp(UtcNow());
    Log::Info("tcp发送：对时");
    Queue(Id::NetTimeSyncReq, request);
}

// Bypasses the link's state: SendMessage would hold a ping while Probing, and the check could
// never get its pong.
void MessageMgr::Queue(int32_t id, const Protocol::Message& message)
{
    m_SocketCtrl.AddSendQueue(TCPUtils::AddIndexToData(id, Protocol::Encode(message)));
}

// Receiving

void MessageMgr::GetMessage(const Bytes& payload)
{
    if (payload.size() < TCPUtils::kIdSize)
        return Log::Error("Dropping a payload of {} bytes, which has no message ID", payload.size());

    const ByteView body = ByteView(payload).subspan(TCPUtils::kIdSize);
    const auto toMatching = [&](auto handler, std::string_view line) { Deliver(body, m_MatchingCtrl, handler, line); };
    const auto toGame = [&](auto handler, std::string_view line = {}) { Deliver(body, m_GameCtrl, handler, line); };

    const int32_t id = TCPUtils::BytesToIntJava(payload, 0);
    // Cleared by the ID alone, before the body is parsed, so even a malformed answer stops the
    // last word from being sent again.
    if (AnswersLastWord(id))
        m_LastWord.reset();

    switch (id) {
    case Id::Connected: return OnConnected();
    case Id::Pong: // its arrival is what counts, whatever it holds
        Read<Pong>(body);
        m_IsPong = true;
        return;
    case Id::NetTimeSyncResp: Read<NetTimeSyncResp>(body, "tcp收到：-2 对时: "); return;
    case Id::TokenLoginResp: return OnLoginAnswer(body);

    case Id::MatchResp:
        return toMatching(&MatchingCtrl::AddMatchingBack, "tcp收到：-20 加入匹配结果 code == : {0}   {1}");
    case Id::MatchCancelResp:
        return toMatching(&MatchingCtrl::CancelMatchingBack, "tcp收到：-21 取消匹配返回 code == : {0}   {1}");
    case Id::MatchResultResp:
        return toMatching(&MatchingCtrl::MatchingResult, "tcp收到：-22 匹配结果：code == : {0}   msg == {1}");
    case Id::GameRoomGetStatusResp:
        return toMatching(&MatchingCtrl::LoginAgainBack, "tcp收到：-33 断线重连同步：code == : {0}   msg == {1}");
    case Id::PractiseStartResp:
        return toMatching(&MatchingCtrl::AddPracticeBack, "tcp收到：-40 练习场返回：code == : {0}   msg == {1}");
    case Id::CustomRoomPlayerEnterResp:
        return toMatching(&MatchingCtrl::AddRoomGameBack, "tcp收到：-401 房间游戏模式返回：code == : {0}   msg == {1}");

    case Id::PlayerExitResp:
        return toGame(&GameCtrl::GameOver, "tcp收到：-30 请求结束返回：code == : {0}   msg == {1}");
    case Id::PractiseGameOverResp:
        return toGame(&GameCtrl::PracticeGameResult, "tcp收到：-31 练习场结算：code == : {0}   msg == {1}");
    case Id::PvpGameOverResp: return toGame(&GameCtrl::GameResult, "tcp收到：-32 游戏结算：code == : {0}   msg == {1}");
    case Id::PvpGameStartResp:
        return toGame(&GameCtrl::GameStart, "tcp收到：-101 游戏开始返回：code == : {0}   msg == {1}");
    case Id::SAGameSyncScoreResp:
        Read<SAGameSyncScoreResp>(body, "tcp收到：-102 同步分数返回：code == : {0}   msg == {1}");
        return;
    case Id::PuzzleWorldSyncMsgResp:
        return toGame(&GameCtrl::PuzzleGet, "tcp收到：-201 方形之路：code == : {0}   msg == {1}");

    case Id::HeadBallSyncRoomInfoResp: return toGame(&GameCtrl::FootBallGameStart);
    case Id::HeadBallSyncPosResp: return toGame(&GameCtrl::SyncPosition);
    case Id::HeadBallSyncScoreResp: return toGame(&GameCtrl::SyncScore);
    case Id::HeadBallSyncActionResp: return toGame(&GameCtrl::SyncAction);
    case Id::HeadBallSyncTimeResp: return toGame(&GameCtrl::UpdateGameTime);
    default: Log::Info("未实现这条消息： index == {}", id);
    }
}

void MessageMgr::OnConnected()
{
    Log::Info("tcp收到: 连接成功,自动登录 TokenLogin");
    // Does nothing on the first connection, whose link is Open from the start. After a reconnect
    // it keeps the game's messages held until the login is accepted.
    Advance(Link::Reconnecting, Link::LoggingIn);
    m_MatchingCtrl->SendLogin();
}

void MessageMgr::OnLoginAnswer(ByteView body)
{
    // A refused login stops at the second condition, so the held messages stay where they are. On
    // the first login the link is not LoggingIn, and there is nothing to release.
    const auto reply = Read<TokenLoginResp>(body, "tcp收到：-3 登录结果 {1}");
    // The controller's own request goes first: it is what gives the player their seat back.
    if (reply && m_MatchingCtrl->SendLoginBack(*reply) && Advance(Link::LoggingIn, Link::Open))
        SendHeld();
}

} // namespace BrenkoGameSDK
