/*
 * Connects the platform's calls to one match at a time. OnLoad begins to load the scene, and
 * OnStart takes the seats and starts the match. If the start comes before the scene is ready,
 * relayed texts are stored, and OnSceneLoaded starts the match and replays them in order. Loading,
 * starting and exiting all go through DropMatch, so an old match is ended first.
 */
#include "Games/PVP/SquareRoad/SquareRoadGameMgr.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Scenes.h"
#include "Games/PVP/SquareRoad/AssetFetch.h"
#include "Games/PVP/SquareRoad/Match/GameMode.h"

#include <algorithm>

using namespace Engine;

namespace BrenkoGameSDK::Games::SquareRoad {
namespace {

Faction SideOf(const GamePlayerInfo& player)
{
    constexpr int kHomeSeat = 1;
    return player.index == kHomeSeat ? Faction::Home : Faction::Away;
}

std::string_view TrueOrFalse(bool value)
{
    return value ? "True" : "False";
}

} // namespace

// Both are defined here, where GameMode is a complete type, as destroying the unique_ptr to it
// requires.
SquareRoadGameMgr::SquareRoadGameMgr() = default;
SquareRoadGameMgr::~SquareRoadGameMgr() = default;

void SquareRoadGameMgr::OnLoad(const GameData& data)
{
    DropMatch();
    m_Data = data;
    // Connected before the load begins, so its end cannot be missed.
    m_SceneLoading = Scenes::Loaded().Connect([this](const std::string& path) { OnSceneLoaded(path); });
    Scenes::Load(ScenecPath);
}

void SquareRoadGameMgr::OnSceneLoaded(const std::string& path)
{
    if (path != ScenecPath)
        return;
    // OnStart takes a held subscription to mean that the scene is still loading.
    m_SceneLoading.reset();
    AssetFetch::Instance()->StartRoutine(ReportReady());
    // Emptied before the replay, so OnHandle passes later texts straight on.
    if (const auto texts = std::exchange(m_EarlyTexts, std::nullopt)) {
        StartMatch();
        for (const std::string& text : *texts)
            OnReceived(text);
    }
}

Routine SquareRoadGameMgr::ReportReady()
{
    co_await Seconds(1);
    if (m_OnReadyToComplete)
        m_OnReadyToComplete();
}

void SquareRoadGameMgr::OnStart(const GameData& data)
{
    Log::Info("OnStart");
    if (m_GameMode)
        Log::Info("Des_GameMode");
    DropMatch();
    GameTime = data.time;
    m_IsPause = false;
    m_Data = data;
    TakeSeats();

    // The store itself, even with no text in it, tells OnSceneLoaded that a start is due.
    if (m_SceneLoading)
        m_EarlyTexts.emplace();
    else
        StartMatch();
}

void SquareRoadGameMgr::TakeSeats()
{
    const std::vector<GamePlayerInfo>& players = *m_Data.playerInfos;
    const auto me = std::ranges::find(players, m_Data.userId, &GamePlayerInfo::userId);
    // Without a seat there is no role to play, so the start is given up before a match is made.
    if (me == players.end())
        throw std::runtime_error(fmt::format("玩家列表里没有这个ID：{}", m_Data.userId));
    m_Role = SideOf(*me);

    for (const GamePlayerInfo& player : players) {
        const bool isHome = SideOf(player) == Faction::Home;
        (isHome ? HomeName : AwayName) = player.name;
        (isHome ? HomeHeadUrl : AwayHeadUrl) = player.avatar;
    }
}

void SquareRoadGameMgr::StartMatch()
{
    AssetFetch& scene = AssetFetch::Instance();
    // Fields not named here keep their defaults, such as 30 HP and 30 rounds.
    const MatchSetting setting{.RandomSeed = m_Data.seed, .PlayerFaction = m_Role};
    m_GameMode = std::make_unique<GameMode>(setting, Camera::Main());
    m_GameMode->StartMatch(*this);
    m_Updating = scene.OnUpdate.Connect([this](float deltaTime) { m_GameMode->OnUpdate(deltaTime); });
    // Started after the match is in place, since the clock calls it.
    m_Clock = scene.StartRoutine(RunClock(GameTime));
}

// It runs on when the match ends by rounds or by HP, and then reports the end once more.
Routine SquareRoadGameMgr::RunClock(int seconds)
{
    // Unpaused, a clock of 3 seconds passes on 3, 2, 1 and 0 before it reports the end.
    m_GameMode->UpdateTime(seconds);
    while (seconds > 0) {
        Log::Info("m_IsPause{}", TrueOrFalse(m_IsPause));
        if (m_IsPause)
            break;
        co_await RealSeconds(1);
        m_GameMode->UpdateTime(--seconds);
    }
    m_GameMode->OnFinish_Time();
}

void SquareRoadGameMgr::OnHandle(const std::string& data)
{
    if (m_EarlyTexts)
        m_EarlyTexts->push_back(data);
    else
        OnReceived(data);
}

void SquareRoadGameMgr::OnExit()
{
    // Keeps a scene that finishes loading after the exit from being acted on.
    m_SceneLoading.reset();
    DropMatch();
}

void SquareRoadGameMgr::DropMatch()
{
    m_EarlyTexts.reset();
    // The clock and the updates stop first, because both use m_GameMode, which is null after the
    // move. The match itself is destroyed at the end of the if.
    m_Clock.Stop();
    m_Updating.reset();
    if (const std::unique_ptr<GameMode> match = std::move(m_GameMode))
        match->EndMatch();
}

void SquareRoadGameMgr::SendGameEnd(GameEndNetworkEvent gameEnd) const
{
    if (m_Role != Faction::Home && m_Role != Faction::Away)
        return Log::Error("Role Error");
    const bool won = (m_Role == Faction::Home ? gameEnd.AwayHP : gameEnd.HomeHP) == 0;
    Log::Info("{}", TrueOrFalse(won));

    // Finds this player after a win, and otherwise the first other one. With players 7 and 9 on
    // device 7, a win names 7 and a loss 9.
    const auto winner = std::ranges::find_if(
        *m_Data.playerInfos, [&](const GamePlayerInfo& player) { return (player.userId == m_Data.userId) == won; });
    // Reached, for example, after a loss when the list holds only this player. No result is
    // reported then.
    if (winner == m_Data.playerInfos->end())
        return Log::Error("playerInfos里面只有玩家自己或者为空");
    gameEnd.win = winner->userId;
    if (m_GameOver)
        m_GameOver(ToJson(gameEnd));
}

} // namespace BrenkoGameSDK::Games::SquareRoad
