/*
 * Takes a start request of the host through connecting, login and the server's answer to a loaded
 * game. A start opens the connection and shows a panel; each new connection sends a login, and an
 * accepted login sends the request of the current mode, or asks for the room's status if a game is
 * already formed. The handlers of the server's answers check that their panel still exists before
 * they touch it. m_IsMatching and a running time-out block a new start, and ResetData clears both
 * for the next flow.
 */
#include "BrenkoGameSDK/Network/MatchingCtrl.h"

#include "BrenkoGameSDK/ExchangePlatform.h"
#include "BrenkoGameSDK/GameCtrl.h"
#include "BrenkoGameSDK/Network/MessageMgr.h"
#include "BrenkoGameSDK/Panels/UIError.h"
#include "BrenkoGameSDK/Panels/UIMatching.h"
#include "BrenkoGameSDK/Panels/UIPractiseLoading.h"
#include "BrenkoGameSDK/Records/JsonCodec.h"
#include "Engine/Core/Log.h"
#include "Protocol/MessageId.h"
#include "Protocol/protocol.pb.h"

using namespace Engine;
using namespace protocol;

namespace BrenkoGameSDK {
namespace {

namespace Id = Protocol::MessageId;

// A malformed request gives nothing but a line in the log: the callers then do nothing, and the
// host gets no answer.
template <class Record>
std::optional<Record> ReadRequest(const std::string& json)
{
    std::optional<Record> record = JsonData::ToObject<Record>(json);
    if (!record)
        Log::Error("The host's {} is malformed", TypeName<Record>());
    return record;
}

// Copies the list because a repeated message field does not store its elements side by side, as a
// span needs. The temporary lasts until the call that it is passed to returns, so that call must
// not keep the span.
std::vector<PlayerBaseDTO> PlayersOf(const auto& reply)
{
    return {reply.playerlist().begin(), reply.playerlist().end()};
}

} // namespace

DotData MatchingCtrl::GameDot(DotData more) const
{
    more["GameID"] = CurrentGame;
    return more;
}

bool MatchingCtrl::HasLoggedIn(std::string_view what) const
{
    if (!m_HasLoggedIn)
        Log::Warning("Dropping {} that came before the login", what);
    return m_HasLoggedIn;
}

// Must pass before m_UIMatching is dereferenced, since the panel can go while an answer is on its
// way.
bool MatchingCtrl::HasMatchingPanel(std::string_view what) const
{
    if (!m_UIMatching)
        Log::Warning("Dropping {}: the matching is over", what);
    return static_cast<bool>(m_UIMatching);
}

/// Its notice has told the player that no opponent was found, and the return is on its way.
bool MatchingCtrl::HasTimedOut(std::string_view what) const
{
    if (IsTimingOut())
        Log::Warning("Dropping {}: the search has timed out", what);
    return IsTimingOut();
}

// Works for a reply of any type with code() and msg(), where code 0 is success. The handlers ask
// this before they look at the panel, so a refusal is shown to the player even if the panel has
// gone.
bool MatchingCtrl::Refused(const auto& reply, std::string_view what)
{
    if (reply.code() == 0)
        return false;
    Log::Warning("{}：code == {}  msg == {}", what, reply.code(), reply.msg());
    UIError::Create(m_Platform, reply.msg());
    return true;
}

// The host's requests

void MatchingCtrl::SetLoginData(const std::string& json)
{
    // Kept from flow to flow: BeginFlow reads the address and SendLogin the token, so this has to
    // arrive before the first start. Malformed data leaves the earlier login in place and is not
    // confirmed to the host.
    if (const auto login = ReadRequest<LoginServer>(json)) {
        m_LoginData = *login;
        Log::Conceal(login->token); // a server's refusal or an image's URL may quote it
        m_Platform.CallNative(ToHost::kLoginReceived);
    }
}

void MatchingCtrl::StartMatching(const std::string& json)
{
    // A start that comes too early is not even parsed. The panel may be made after BeginFlow has
    // begun to connect, because the server's answers are handled only in a later tick of
    // MessageMgr.
    if (const auto request = MayStart() ? ReadRequest<BrenkoGameSDK::AddMatching>(json) : std::nullopt) {
        m_MatchingData = *request;
        BeginFlow(GameMode::Matching, request->gameNo);
        m_UIMatching = UIMatching::Create(m_Platform, {request->gameName, request->gameIcon, request->gameNo, false});
    }
}

void MatchingCtrl::StartRoomGame(const std::string& json)
{
    if (const auto request = MayStart() ? ReadRequest<StartRoomData>(json) : std::nullopt) {
        m_RoomData = *request;
        BeginFlow(GameMode::Room, request->gameNo);
        m_UIMatching = UIMatching::Create(m_Platform, {request->gameName, request->gameIcon, request->gameNo, true});
    }
}

void MatchingCtrl::StartPractice(const std::string& json)
{
    if (const auto request = MayStart() ? ReadRequest<Practice>(json) : std::nullopt) {
        BeginFlow(GameMode::Practice, request->gameNo);
        m_UILoading = UIPractiseLoading::Create(m_Platform, {request->gameName, request->gameIcon, request->gameNo});
    }
}

/// While a flow is being prepared, or its search has timed out, the host waits for its end.
bool MatchingCtrl::MayStart() const
{
    return !m_IsMatching && !IsTimingOut();
}

void MatchingCtrl::BeginFlow(GameMode mode, const std::string& gameNo)
{
    // The host may start a flow before the last one has returned, even with its game still loaded: all that is left
    // of that one ends first, as at the return, but the host hears nothing of it.
    if (m_Platform.GameCtrl().HasGame())
        Log::Warning("Ending {} for the host's next request, {}", CurrentGame, gameNo);
    // Comes before the assignments below, which set what the end of a flow clears.
    m_Platform.EndFlow();

    m_Platform.SetPanel(true);
    CurrentGameMode = mode;
    CurrentGame = gameNo;
    // With both flags down, the first login of this flow counts as a fresh one and leads to
    // SelectGameMode.
    m_HasLoggedIn = false;
    m_IsGame = false;
    m_IsMatching = true;
    // A connect that fails at once is not reported here: MessageMgr shows it in its tick.
    m_Platform.MessageMgr().ConnectServer(m_LoginData.ip, m_LoginData.port);
}

// Login

void MatchingCtrl::SendLogin()
{
    constexpr int kFresh = 1, kDuringGame = 2;
    TokenLoginReq request;
    // Runs on each connection, also after a reconnect. A formed match or practice logs in with 2,
    // while a search or a room still logs in with 1 and so makes its request again.
    request.set_loginway(m_IsGame ? kDuringGame : kFresh);
    request.set_token(m_Platform.IsTest() ? m_Platform.TestToken() : m_LoginData.token);
    Log::Info("登录请求: LoginWay == {}", request.loginway());
    m_Platform.MessageMgr().SendMessage(Id::TokenLoginReq, request);
}

bool MatchingCtrl::SendLoginBack(const TokenLoginResp& data)
{
    // A success without a player record is treated as a failure too, since everything after it
    // needs the player's ID. Lowering m_IsMatching lets the host start again, and the false answer
    // keeps MessageMgr from sending its held messages.
    if (data.code() != 0 || !data.has_playerbasedto()) {
        Log::Warning("登录失败：code == {}  msg == {}", data.code(), data.msg());
        CurrentGameMode = GameMode::None;
        m_IsMatching = false;
        UIError::Create(m_Platform, data.code() != 0 ? data.msg() : UIError::kCannotConnect);
        return false;
    }

    Log::Info("Socket登录成功");
    // From here on m_UserData is set. The handlers that compare player IDs ask HasLoggedIn first,
    // because they dereference it.
    m_HasLoggedIn = true;
    const PlayerBaseDTO& me = data.playerbasedto();
    m_UserData = std::make_shared<BrenkoGameSDK::UserData>(BrenkoGameSDK::UserData{.uid = me.uid(),
                                                                                   .nickName = me.nickname(),
                                                                                   .headUrl = me.avatar(),
                                                                                   .countryUrl = me.countryicon(),
                                                                                   .medalIconUrl = me.medalicon(),
                                                                                   .gender = me.gender()});
    // After a reconnect the game is already formed, so only its room's status is asked for.
    // SelectGameMode would request a second match or practice.
    if (m_IsGame) {
        GameRoomGetStatusReq request;
        request.set_roomno(RoomNo.value_or(""));
        m_Platform.MessageMgr().SendMessage(Id::GameRoomGetStatusReq, request);
    } else {
        SelectGameMode();
    }
    return true;
}

void MatchingCtrl::LoginAgainBack(const GameRoomGetStatusResp& data)
{
    if (data.code() != 0)
        UIError::Create(m_Platform, data.msg());
}

void MatchingCtrl::SelectGameMode()
{
    switch (CurrentGameMode) {
    case GameMode::Practice: return AddPractice();
    case GameMode::Matching: return AddMatching();
    case GameMode::Room: return AddRoomGame();
    case GameMode::None: return;
    }
}

// A match

void MatchingCtrl::AddMatching()
{
    // Also runs after a reconnect during the search, since m_IsGame is still false then; the
    // request is therefore built from the stored data and not from the host's JSON.
    MatchReq request;
    request.set_gameno(m_MatchingData.gameNo);
    request.set_battletype(m_MatchingData.battleType);
    request.set_currency(m_MatchingData.currency);
    request.set_battleticketamount(m_MatchingData.battleTicketAmount);
    Log::Info("tcp发送：加入匹配 20 ");
    m_Platform.MessageMgr().SendMessage(Id::MatchReq, request);
    if (m_UIMatching)
        m_UIMatching->SetUserData(m_UserData);
}

void MatchingCtrl::AddMatchingBack(const MatchResp& data)
{
    if (Refused(data, "加入匹配失败") || !HasMatchingPanel("a match answer"))
        return;
    Log::Info("加入匹配成功,匹配时间：{}", data.maxmatchduration());
    m_UIMatching->TotalTime = static_cast<float>(data.maxmatchduration());
    m_Platform.SendDot("Game_match_enter", GameDot());
    m_Platform.SendDotFaceBook("Game_match_enter", GameDot());
}

void MatchingCtrl::CancelMatching()
{
    // Before the login the server has no search of this player to cancel, and the connection may not be up yet.
    if (m_HasLoggedIn) {
        // The panel stays until CancelMatchingBack, so a match result that arrives before that
        // answer still forms the game.
        Log::Info("tcp发送：取消匹配 21");
        m_Platform.MessageMgr().SendMessage(Id::MatchCancelReq, MatchCancelReq());
    }
    // Sent before the return below, while the game's ID and the panel's clock can still be read.
    m_Platform.SendDot("Game_match_cancel_btn_click", GameDot({{"Match_time", MatchTime()}}));
    if (!m_HasLoggedIn) {
        Log::Info("Cancelled before the login: the attempt ends as an agreed cancel does");
        m_Platform.ReturnPlatform(false);
    }
}

void MatchingCtrl::RunTimeOut(Routine timeOut)
{
    // As long as this routine runs, IsTimingOut blocks new starts and has late match and room
    // results dropped.
    m_TimeOut = m_Platform.StartRoutine(std::move(timeOut));
}

void MatchingCtrl::CancelMatchingBack(const MatchCancelResp& data)
{
    // A refused cancel is only logged, and the search goes on as if it had not been asked for.
    if (data.code() != 0)
        return Log::Warning("取消匹配失败：code == {}  msg == {}", data.code(), data.msg());
    if (!HasMatchingPanel("a cancel answer"))
        return;
    Log::Info("取消匹配成功");
    m_Platform.ReturnPlatform(false);
}

void MatchingCtrl::MatchingResult(const MatchResultResp& data)
{
    // Built first because the time is read from the panel, which a game that fails to load takes
    // away.
    DotData dot = GameDot({{"Match_time", MatchTime()}});
    if (Refused(data, "匹配失败")) {
        dot["Match_failed_reson"] = data.msg();
        m_Platform.SendDot("Game_match_failed", dot);
        m_IsMatching = false;
        return;
    }
    if (!HasLoggedIn("a match result") || !HasMatchingPanel("a match result") || HasTimedOut("a match result"))
        return;

    Log::Info("匹配成功");
    // Set before the load, so a connection lost from here on resumes the game instead of searching
    // again.
    m_IsGame = true;
    m_UIMatching->SuccessWaitTime = static_cast<float>(data.successwaitduration());
    Log::Info("匹配成功后等待时间：{}", data.successwaitduration());
    if (FormGame(PlayersOf(data)) == Formed::NoOpponent)
        return;
    // These events count the match and not the load: they are sent even if the game is missing
    // here or has failed.
    m_Platform.SendDotFaceBook("Game_match_suc", GameDot());
    m_Platform.SendDot("Game_match_suc", dot);
    m_IsMatching = false;
}

// Needs a login and a living panel, which both callers check. The opponent is shown before the
// load, as a failing game removes the panel.
MatchingCtrl::Formed MatchingCtrl::FormGame(Players players)
{
    const auto opponent = GetEmptyData(players);
    if (!opponent)
        return Formed::NoOpponent;

    m_OPData = std::make_shared<BrenkoGameSDK::UserData>();
    m_OPData->nickName = opponent->nickName;
    m_OPData->headUrl = opponent->headUrl;
    m_OPData->countryUrl = opponent->countryIcon;
    m_UIMatching->SetOpponent(m_OPData);
    if (m_Platform.GameCtrl().LoadData(m_UserData->uid, m_Platform.Config().GetTypeForNo(CurrentGame), CurrentGame,
                                       players))
        return Formed::GameLoaded;
    // LoadData gives false in both cases, and the panel tells them apart: still there, no game was
    // begun; gone, a game was begun and ended.
    return m_UIMatching ? Formed::NoGame : Formed::GameFailed; // a game that fails takes this panel with it
}

std::optional<MatchingData> MatchingCtrl::GetEmptyData(Players players) const
{
    // The first player with another ID is the opponent, and later ones are ignored. If the local
    // ID is 7, the list 7, 9 gives 9. An empty list, or one with only the local player, gives
    // nothing.
    for (const PlayerBaseDTO& player : players) {
        Log::Info("匹配结果的uid == {}", player.uid());
        if (player.uid() != m_UserData->uid) {
            return {{.uid = player.uid(),
                     .nickName = player.nickname(),
                     .headUrl = player.avatar(),
                     .countryIcon = player.countryicon(),
                     .gender = player.gender()}};
        }
    }
    Log::Error("匹配结果里面没有对手id ,  list.Count == {}", players.size());
    return std::nullopt;
}

/// Whole seconds, which the host takes as an unsigned 16-bit number.
std::string MatchingCtrl::MatchTime() const
{
    // The fraction is cut off and larger values wrap: 12.8 gives "12", and 65540 gives "4".
    // Without a panel it is "0".
    const int seconds = m_UIMatching ? static_cast<int>(m_UIMatching->CurrentTime) : 0;
    return std::to_string(static_cast<uint16_t>(seconds));
}

// A custom room

void MatchingCtrl::AddRoomGame()
{
    CustomRoomPlayerEnterReq request;
    request.set_customroomno(m_RoomData.gameRoomNo);
    Log::Info("tcp发送：加入房间模式 401 ");
    m_Platform.MessageMgr().SendMessage(Id::CustomRoomPlayerEnterReq, request);
    if (m_UIMatching)
        m_UIMatching->SetUserData(m_UserData);
    // Sent on each entry, so a reconnect in a room, which enters it again, sends it again.
    m_Platform.SendDot("Battle_match_enter", GameDot());
}

void MatchingCtrl::AddRoomGameBack(const CustomRoomPlayerEnterResp& data)
{
    if (Refused(data, "开始房间游戏失败") || !HasLoggedIn("a room answer") || !HasMatchingPanel("a room answer") ||
        HasTimedOut("a room answer"))
        return;

    Log::Info("开始房间游戏成功,匹配时间：{}", data.successwaitduration());
    m_UIMatching->SuccessWaitTime = static_cast<float>(data.successwaitduration());
    const Formed formed = FormGame(PlayersOf(data));
    // Without an opponent there is nothing to show, and after a failed game the panel that
    // SetAward needs has gone.
    if (formed == Formed::NoOpponent || formed == Formed::GameFailed)
        return;
    m_UIMatching->SetAward(AwardsOf(data)); // a room of a game that this client lacks shows them too
    if (formed == Formed::GameLoaded)
        m_Platform.GameCtrl().TellOfEntry("Battle_game_enter");
}

// Practice

void MatchingCtrl::AddPractice()
{
    PractiseStartReq request;
    request.set_gameno(CurrentGame);
    Log::Info("tcp发送：加入练习场 40 ");
    m_Platform.MessageMgr().SendMessage(Id::PractiseStartReq, request);
}

void MatchingCtrl::AddPracticeBack(const PractiseStartResp& data)
{
    // A refusal skips to the last line and ends the preparation. An answer that is dropped returns
    // earlier and leaves m_IsMatching alone, so it cannot unlock a start that is still being
    // prepared.
    if (!Refused(data, "进入练习场失败")) {
        if (!HasLoggedIn("a practice answer"))
            return;
        if (!m_UILoading)
            return Log::Warning("Dropping a practice answer: no practice is being loaded");

        Log::Info("进入练习场成功：{}", CurrentGame);
        m_IsGame = true;
        // A later login sends this number to ask for the room's status.
        RoomNo = data.roomno();
        const uint8_t type = m_Platform.Config().GetTypeForNo(CurrentGame);
        if (m_Platform.GameCtrl().LoadForPractice(type, CurrentGame, data.gameduration()))
            m_Platform.GameCtrl().TellOfEntry("Game_pritace_enter");
    }
    m_IsMatching = false;
}

// The end of a flow

void MatchingCtrl::ResetData()
{
    // Without this, IsTimingOut would stay true and MayStart would go on refusing the host. The
    // login data and both profiles are kept; m_HasLoggedIn is lowered by BeginFlow.
    m_TimeOut.Stop();
    CurrentGameMode = GameMode::None;
    CurrentGame.clear();
    RoomNo = "";
    m_IsGame = false;
    m_IsMatching = false;
}

void MatchingCtrl::ClosePracticeLoading()
{
    // The panel may have closed itself before, or the flow may have been no practice.
    if (m_UILoading)
        m_UILoading->QuiteLoading();
}

void MatchingCtrl::CloseUIMatching()
{
    if (m_UIMatching)
        m_UIMatching->DestroyMine();
}

void MatchingCtrl::ShowErrorWindow(const std::string& text)
{
    m_Platform.CallNative(ToHost::kError, ErrorMsg{.msg = text}.ToJson());
}

} // namespace BrenkoGameSDK
