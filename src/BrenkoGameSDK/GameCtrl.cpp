/*
 * Runs one game at a time from its load to its exit, between the server's messages and the game's
 * own interface. `OnGameLoad` finds the game by its number, installs the callbacks and loads it;
 * the practice timer or a server message starts it, and a settlement opens the result. `m_Play`
 * stands for the current play: `OnGameEnd` renews it, which silences callbacks that a game still
 * holds. The started and settled flags decide which repeated or late messages are dropped. A game
 * that fails to load or start goes through `FailGame`, which ends it and shows an error.
 */
#include "BrenkoGameSDK/GameCtrl.h"

#include "BrenkoGameSDK/ExchangePlatform.h"
#include "BrenkoGameSDK/Network/MatchingCtrl.h"
#include "BrenkoGameSDK/Network/MessageMgr.h"
#include "BrenkoGameSDK/Panels/ResultViews.h"
#include "BrenkoGameSDK/Panels/UIError.h"
#include "BrenkoGameSDK/Panels/UIForfeitMatch.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Os/Device.h"
#include "Engine/Scene/Scenes.h"
#include "Protocol/MessageId.h"
#include "Protocol/protocol.pb.h"

using namespace Engine;
using namespace protocol;

namespace BrenkoGameSDK {
namespace {

namespace Id = Protocol::MessageId;

// The types of relay message.
constexpr int kRoundState = 1, kPlayerAction = 2, kGameOver = 3;

// Gives each player a seat, first by list position, then by user ID, which overrules the position.
// With seats (uid 7, seat 2) and (uid 5, seat 1), and players 5 and 7, player 5 first gets 2 and
// then, by ID, 1, while player 7 ends with 2. A player whose ID is not listed keeps the seat of
// the position, and one beyond the list's end keeps the index it had.
void TakeSeats(GameData& game, const PvpGameStartResp& start)
{
    const auto& seats = start.pvpgameplayerdtolist();
    int position = 0;
    for (GamePlayerInfo& player : *game.playerInfos) {
        if (position < seats.size())
            player.index = seats[position++].seatno();
        for (const PvpGamePlayerDTO& seat : seats) {
            if (seat.uid() != player.userId)
                continue;
            player.index = seat.seatno();
            // The friend status is taken for the others only, not for the local player.
            if (player.userId != game.userId)
                player.friendStatus = seat.friendstatus();
        }
    }
}

} // namespace

std::map<std::string, ISmallGameBehaviour*>& GameCtrl::SmallGameDictionary()
{
    // Built on first use, so games can be added even during static initialisation, whatever its
    // order. The map holds plain pointers and owns no game.
    static std::map<std::string, ISmallGameBehaviour*> games;
    return games;
}

void GameCtrl::AddGame(std::string_view gameId, ISmallGameBehaviour* game)
{
    Log::Info("添加游戏ID: gameId  ==  {}", gameId);
    // `second` is false when the ID was already there; the later game has then replaced the
    // earlier one.
    if (!SmallGameDictionary().insert_or_assign(std::string(gameId), game).second)
        Log::Warning("重复添加相同的游戏ID: gameId  ==  {}", gameId);
}

GameCtrl::GameCtrl(ExchangePlatform& platform)
    : StartTime(Time::RealNow()),
      m_Platform(platform),
      // While a game is loaded, the scenes that are loaded are its own.
      m_SceneFailure(Scenes::Failed().Connect([this](const std::string&) {
          if (m_CurRunGame)
              FailGame("loaded: its scene is broken");
      }))
{}

// Makes a callback that is good for the current play only. It observes `m_Play` as it is made, and
// once `OnGameEnd` has renewed that, the call does nothing. Without this, a game that calls back
// after its exit would reach `OnGameFinsh` with no running game, or send its score into the next
// play.
template <class... Args>
std::function<void(Args...)> GameCtrl::WhilePlaying(void (GameCtrl::*operation)(Args...))
{
    return [this, operation, play = m_Play.Observe()](Args... args) {
        if (!play.IsOver())
            (this->*operation)(args...);
    };
}

// Answers null, with an error logged, both when no game is loaded and when the loaded one is of
// another kind, since `dynamic_cast` gives null for either.
template <class Interface>
Interface* GameCtrl::Running() const
{
    auto* game = dynamic_cast<Interface*>(m_CurRunGame);
    if (!game)
        Log::Error("No {} is running", TypeName<Interface>());
    return game;
}

/// Whatever the game throws, the flow goes on.
template <class Interface, class Parameter, class Data>
bool GameCtrl::Tell(void (Interface::*operation)(Parameter), const Data& data)
{
    Interface* game = Running<Interface>();
    // False means that the game lacks the interface or that the guarded call failed. `OnGameLoad`
    // and `OnGameStart` both answer it with `FailGame`.
    return game && Guarded(m_Platform.Object(), [&] { (game->*operation)(data); });
}

// Load

bool GameCtrl::LoadForPractice(uint8_t type, const std::string& gameId, int time)
{
    constexpr int kSeedLimit = 9'999'999;
    const UserData& me = *m_Platform.MatchingCtrl().UserData();
    // No server message brings practice its seed and time, so the seed is drawn here and the time
    // comes from the caller.
    GameData data = {.time = time, .seed = Random::Int(0, kSeedLimit), .userId = me.uid};
    data.playerInfos->push_back({.userId = me.uid,
                                 .name = me.nickName,
                                 .avatar = me.headUrl,
                                 .countryIcon = me.countryUrl,
                                 .gender = me.gender});
    if (!OnGameLoad(type, gameId, data))
        return false;
    // The handle lets `OnGameEnd` or the next load stop a start that has not come yet.
    m_PracticeStart = m_Platform.StartRoutine(StartPractice());
    return true;
}

bool GameCtrl::LoadData(int64_t uid, uint8_t type, const std::string& gameNo, std::span<const PlayerBaseDTO> players)
{
    // The seed, the time and the seats are still unknown; `GameStart` fills them in from the
    // server's message.
    GameData data = {.userId = uid};
    for (const PlayerBaseDTO& player : players) {
        data.playerInfos->push_back({.userId = player.uid(),
                                     .name = player.nickname(),
                                     .avatar = player.avatar(),
                                     .countryIcon = player.countryicon(),
                                     .gender = player.gender()});
    }
    return OnGameLoad(type, gameNo, data);
}

bool GameCtrl::OnGameLoad(uint8_t type, const std::string& gameNo, const GameData& data)
{
    // A refused load leaves the running game's data, flags and start as they are.
    if (m_CurRunGame) {
        Log::Info("上一个游戏还在运行");
        return false;
    }
    // A practice start that still waits belongs to an earlier load, and must not start this game.
    m_PracticeStart.Stop();
    m_IsStarted = false;
    m_IsSettled = false;
    m_CurrentData = data;
    const auto entry = SmallGameDictionary().find(gameNo);
    // An unknown number or a null entry is refused without `FailGame`: nothing has been loaded, so
    // no game is owed an exit, and the caller learns of it from the answer.
    if (entry == SmallGameDictionary().end()) {
        Log::Error("当前客户端不存在 gameId == {}的游戏", gameNo);
        return false;
    }
    if (!entry->second) {
        Log::Error("game == null");
        return false;
    }

    // Set before the calls below, since `AddEvent` and `Tell` reach the game through it.
    m_CurRunGame = entry->second;
    m_GameType = type;
    // The callbacks go in before `OnLoad`, so that the game can already use them while it loads.
    AddEvent(type);
    if (!Tell(&ISmallGameBehaviour::OnLoad, m_CurrentData)) {
        FailGame("loaded");
        return false;
    }
    return true;
}

void GameCtrl::TellOfEntry(const std::string& event)
{
    // `GameDot` is called when the event goes out, not when it is queued, so it reflects the
    // matching data of that moment.
    OnceTheSceneIsIn([this, event] { m_Platform.SendDot(event, m_Platform.MatchingCtrl().GameDot()); });
}

/// A scene that cannot be loaded fails the game instead, which drops what is waiting here.
void GameCtrl::OnceTheSceneIsIn(std::function<void()> tell)
{
    if (!Scenes::IsChanging())
        return tell();
    m_TellsOnSceneIn.push_back(std::move(tell));
    // One subscription serves all that wait.
    if (m_SceneIn)
        return;
    m_SceneIn = Scenes::Loaded().Connect([this](const std::string&) {
        // The exchange empties the list first, so each waiting call is made once, in the order of
        // queuing.
        for (const std::function<void()>& waiting : std::exchange(m_TellsOnSceneIn, {}))
            waiting();
        m_SceneIn.reset();
    });
}

// The type decides which interface the game must have. If the game lacks it, `Running` logs an
// error, and like a game of any other type it gets only the two callbacks at the end.
void GameCtrl::AddEvent(uint8_t type)
{
    if (auto* game = type == GameTypes::kSingleScore ? Running<IStandaloneGame>() : nullptr) {
        game->OnSendScores(WhilePlaying(&GameCtrl::SynchronousScores));
        game->OnFinish(WhilePlaying(&GameCtrl::OnGameFinsh));
        game->OpenSettle([] {}); // the server's settlement opens the result
    }
    if (auto* game = type == GameTypes::kTurnBased ? Running<ISquareGame>() : nullptr) {
        game->OnSendHandle(WhilePlaying(&GameCtrl::OnSendHandle));
        game->OnOverRound(WhilePlaying(&GameCtrl::OnSendRound));
        game->OnGameOver(WhilePlaying(&GameCtrl::OnGameOver));
    }
    m_CurRunGame->OnReadyToComplete([] {}); // the start waits for nobody
    m_CurRunGame->OnExitButton(WhilePlaying(&GameCtrl::ShowExitGameTip));
}

// Start

Routine GameCtrl::StartPractice()
{
    co_await Seconds(1);
    if (OnGameStart(m_CurrentData))
        TellOfStart("0", "Game_Practice_start");
    m_Platform.MatchingCtrl().ClosePracticeLoading();
}

void GameCtrl::GameStart(const PvpGameStartResp& data)
{
    if (m_Platform.MatchingCtrl().IsTimingOut()) // of a game that was formed just before the time-out
        return Log::Warning("Dropping a start: the search has timed out");
    if (!m_CurRunGame)
        return Log::Error("The server starts a game, but none is loaded");
    // A room that is entered again after a reconnect may begin a new game there.
    if (m_IsSettled)
        return Log::Warning("Dropping a start: the game has had its result");
    // Or the server repeats the start, since it cannot tell whether the one who enters has had it.
    const MatchingCtrl& matching = m_Platform.MatchingCtrl();
    // Suppose the stored room is "12". The first start for it passes, because `m_IsStarted` is
    // still false; a second one for "12" is dropped, while one for "13" goes through as a new
    // game.
    if (matching.CurrentGameMode == MatchingCtrl::GameMode::Room && m_IsStarted && matching.RoomNo == data.roomno())
        return Log::Info("Dropping a start: the room's game is running");

    m_CurrentData.seed = data.seed();
    m_CurrentData.time = data.gameduration();
    // Settlements are checked against this number in `IsOurSettlement`, so it has to be that of
    // the latest start.
    m_Platform.MatchingCtrl().RoomNo = data.roomno();
    m_Platform.MatchingCtrl().CloseUIMatching();
    Log::Info("游戏时间是多少{}", m_CurrentData.time);
    TakeSeats(m_CurrentData, data);
    if (OnGameStart(m_CurrentData))
        TellOfStart("1", "Game_pvp_start");
}

// A game that loads its scene as it starts has started only once that is in.
void GameCtrl::TellOfStart(const std::string& type, const std::string& event)
{
    OnceTheSceneIsIn([this, type, event] { SendStartDots(type, event); });
}

// `type` is "0" for practice and "1" for a start by the server, and only the first dot carries it.
void GameCtrl::SendStartDots(const std::string& type, const std::string& event)
{
    const MatchingCtrl& matching = m_Platform.MatchingCtrl();
    m_Platform.SendDot("Game_start", matching.GameDot({{"Type", type}}));
    m_Platform.SendDotFaceBook("Game_start", matching.GameDot());
    m_Platform.SendDotFaceBook(event, matching.GameDot());
    m_Platform.SendDotFaceBook("StartTrial", matching.GameDot());
}

bool GameCtrl::OnGameStart(const GameData& data)
{
    m_IsStarted = true;
    StartTime = Time::RealNow();
    // The cover is lifted before the game is told; if the start fails, `FailGame` puts it back.
    m_Platform.SetPanel(false);
    if (Tell(&ISmallGameBehaviour::OnStart, data))
        return true;
    FailGame("started");
    return false;
}

/// The server is left to settle the seat of a player who has gone: the connection is closed, as at the return.
void GameCtrl::FailGame(std::string_view what)
{
    Log::Error("{} could not be {}, and is ended", m_Platform.MatchingCtrl().CurrentGame, what);
    // This comes first because it clears `m_CurRunGame`: a scene that fails during the steps below
    // then cannot bring control back here.
    OnGameEnd();
    m_Platform.MessageMgr().CloseConnect();
    m_Platform.MatchingCtrl().CloseUIMatching();
    m_Platform.MatchingCtrl().ClosePracticeLoading();
    CloseExitGameTip();
    // Nothing of the game may run or sound behind the dialog.
    Scenes::Load(ExchangePlatform::kEmptyScene);
    m_Platform.SetPanel(true);
    UIError::Create(m_Platform, UIError::kCannotPlay);
}

// Play

void GameCtrl::SynchronousScores(int score, const std::any& /*other*/)
{
    SAGameSyncScoreReq request;
    request.set_score(score);
    Log::Info("发送分数 {}", score);
    m_Platform.MessageMgr().SendMessage(Id::SAGameSyncScoreReq, request);
}

// Sends the final score as an exit request and then tells the game. No result is opened here, as
// that waits for the server's settlement.
void GameCtrl::OnGameFinsh(int score)
{
    PlayerExitReq request;
    request.set_score(score);
    Log::Info("请求结束 {}", score);
    m_Platform.MessageMgr().SendMessage(Id::PlayerExitReq, request);
    m_CurRunGame->OnSettle();
}

void GameCtrl::ShowExitGameTip(Action back, Action cancel, int type)
{
    // Kept so that `CloseExitGameTip` can take the dialog away when a result or a failure
    // overtakes the player's answer.
    CurrentForfeitMatch = UIForfeitMatch::Create(m_Platform, std::move(back), std::move(cancel), type);
}

void GameCtrl::CloseExitGameTip()
{
    if (CurrentForfeitMatch)
        CurrentForfeitMatch->CloseExitGameTip();
}

// End

void GameCtrl::GameOver(const PlayerExitResp& data)
{
    // Opens the view that waits for the opponent. An answer that comes after the settlement is
    // dropped, or that view would open after the result.
    const MatchingCtrl& matching = m_Platform.MatchingCtrl();
    // In practice there is nobody to wait for, whoever the last opponent was.
    if (matching.CurrentGameMode == MatchingCtrl::GameMode::Practice || m_IsSettled)
        return;
    if (!m_CurRunGame || !matching.OPData())
        return Log::Warning("Dropping an exit answer: no match is being played");

    CloseExitGameTip();
    WaitingView(data, *matching.UserData(), *matching.OPData()).Open(m_Platform, m_CurrentData);
}

// An empty `RoomNo` equals no string, so while none is stored every settlement is refused, as is
// one for a room that has been left for another.
bool GameCtrl::IsOurSettlement(const std::string& roomNo) const
{
    const MatchingCtrl& matching = m_Platform.MatchingCtrl();
    return matching.HasLoggedIn("a settlement") && roomNo == matching.RoomNo;
}

void GameCtrl::PracticeGameResult(const PractiseGameOverResp& data)
{
    if (!IsOurSettlement(data.roomno()))
        return;
    // From here on `GameStart` and `GameOver` drop what comes late for this game.
    m_IsSettled = true;
    CloseExitGameTip();
    PracticeView(data, *m_Platform.MatchingCtrl().UserData()).Open(m_Platform, m_CurrentData);
}

void GameCtrl::GameResult(const PvpGameOverResp& data)
{
    if (!IsOurSettlement(data.roomno()))
        return;
    m_IsSettled = true;
    CloseExitGameTip();
    const MatchingCtrl& matching = m_Platform.MatchingCtrl();
    // Unlike the waiting view, a settlement is shown even without the opponent's data; a default
    // record then takes its place.
    const UserData opponent = matching.OPData() ? *matching.OPData() : UserData();
    SettlementView(data, *matching.UserData(), opponent, m_GameType).Open(m_Platform, m_CurrentData);
}

void GameCtrl::OnGameEnd()
{
    // All that waits is dropped before the game hears of its end: the practice start, the scene
    // subscription and the queued events. Renewing `m_Play` also comes before `OnExit`, so
    // callbacks that the game invokes from there do nothing.
    m_PracticeStart.Stop();
    m_SceneIn.reset();
    m_TellsOnSceneIn.clear();
    m_Play.Renew();
    // The pointer is cleared before the call, so each load gets one `OnExit`. A second end finds
    // null and skips it, as when `FailGame` has ended the game and the flow is closed later.
    if (ISmallGameBehaviour* game = std::exchange(m_CurRunGame, nullptr))
        Guarded(m_Platform.Object(), [&] { game->OnExit(); });
}

// The relay of turn-based games

void GameCtrl::OnSendRound(const std::string& data)
{
    PuzzleSend(kRoundState, data);
}

void GameCtrl::OnSendHandle(const std::string& data)
{
    PuzzleSend(kPlayerAction, data);
}

void GameCtrl::OnGameOver(const std::string& data)
{
    PuzzleSend(kGameOver, data);
}

// The three kinds of relay message share one request and differ only in the type: 1 for a round's
// state, 2 for an action, 3 for the game's end. The text is passed on unread.
void GameCtrl::PuzzleSend(int type, const std::string& text)
{
    PuzzleWorldSyncMsgReq request;
    request.set_msgtype(type);
    request.set_jsonmsg(text);
    Log::Info("tcp发送: 201 type == {}  json == {}", type, text);
    m_Platform.MessageMgr().SendMessage(Id::PuzzleWorldSyncMsgReq, request);
}

void GameCtrl::PuzzleGet(const PuzzleWorldSyncMsgResp& data)
{
    if (data.code() != 0)
        return Log::Error("{}", data.msg());

    Log::Info("tcp收到: -201 type == {}  json == {}", data.msgtype(), data.jsonmsg());
    // An action is passed to the game whatever its type, but a round state only under
    // `kRoundStates`; otherwise it is ignored without a log. Any other number, 3 included, is an
    // error.
    if (data.msgtype() == kPlayerAction)
        Tell(&ISquareGame::OnHandle, data.jsonmsg());
    else if (data.msgtype() != kRoundState)
        Log::Error("方形之路没有这个消息号： data.MsgType == {}", data.msgtype());
    else if (m_GameType == GameTypes::kRoundStates)
        Tell(&ISquareGame::OnState, data.jsonmsg());
}

// Head-ball

void GameCtrl::FootBallGameStart(const HeadBallSyncRoomInfoResp& data)
{
    if (m_Platform.MatchingCtrl().IsTimingOut()) // as for the start of any other game
        return Log::Warning("Dropping a head-ball start: the search has timed out");
    if (!data.has_headballroominfo())
        return Log::Error("A head-ball room push came without its room");

    // A reference, so that the assignment below changes the matching controller's own number.
    std::optional<std::string>& roomNo = m_Platform.MatchingCtrl().RoomNo;
    const bool namesTheRoom = data.synctype() == 1 || data.synctype() == 3;
    // Sync types 1 and 3 set the room number anew. Any other push only fills it in when none is
    // stored, and so cannot replace a known one.
    if (namesTheRoom || !roomNo)
        roomNo = data.headballroominfo().roomno();

    // The game is told last, after the screen has been set to landscape and the cover lifted.
    Screen::Get().orientation = Orientation::LandscapeLeft;
    Screen::Get().autoRotation = {.portrait = false, .landscapeLeft = true, .landscapeRight = true};
    m_Platform.SetPanel(false);
    Tell(&IShuttlecockBall::OnGameInit, data);
}

void GameCtrl::SyncPosition(const HeadBallSyncPosResp& data)
{
    // Pushes may still arrive when the game has ended. They are dropped here, since `Running`
    // would log an error for each; the three handlers below do the same.
    if (m_CurRunGame)
        Tell(&IShuttlecockBall::OnHandlePos, data);
}

void GameCtrl::SyncAction(const HeadBallSyncActionResp& data)
{
    if (m_CurRunGame)
        Tell(&IShuttlecockBall::OnHandleAction, data);
}

void GameCtrl::SyncScore(const HeadBallSyncScoreResp& data)
{
    if (m_CurRunGame)
        Tell(&IShuttlecockBall::OnHandleSCore, data);
}

void GameCtrl::UpdateGameTime(const HeadBallSyncTimeResp& data)
{
    if (m_CurRunGame)
        Tell(&IShuttlecockBall::OnHandleTime, data);
}

} // namespace BrenkoGameSDK
