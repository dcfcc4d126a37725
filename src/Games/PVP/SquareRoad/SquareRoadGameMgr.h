#pragma once

#include "BrenkoGameSDK/Contract/Adapter.h"
#include "BrenkoGameSDK/Contract/GameInterfaces.h"
#include "Engine/Core/Signal.h"
#include "Engine/Scene/Routine.h"
#include "Games/PVP/SquareRoad/Lockstep/NetworkEvents.h"

namespace BrenkoGameSDK::Games::SquareRoad {

class GameMode;

/// The game as the platform sees it. It lasts for the whole run, and owns the match and its clock.
class SquareRoadGameMgr final : public ISquareGame, public Adapter<SquareRoadGameMgr> {
public:
    static constexpr std::string_view ScenecPath = "Assets/Games/PVP/SquareRoad/Scenes/Zarquad";

    SquareRoadGameMgr();
    ~SquareRoadGameMgr() override;

    std::string_view GameID() const override { return "ZARQUAD"; }
    void OnLoad(const GameData& data) override;
    /// If the scene is still to come, the match starts with it. Throws if the local player has no seat.
    void OnStart(const GameData& data) override;
    void OnState(const std::string&) override {}
    void OnHandle(const std::string& data) override;
    /// The clock ends the match at its next tick.
    void OnSettle() override { m_IsPause = true; }
    void OnExit() override;

    void OnReadyToComplete(ReadyToComplete callback) override { m_OnReadyToComplete = std::move(callback); }
    void OnSendHandle(SendHandle callback) override { m_OnSendHandle = std::move(callback); }
    void OnOverRound(OverRound callback) override { m_OnOverRound = std::move(callback); }
    void OnGameOver(GameOver callback) override { m_GameOver = std::move(callback); }
    void OnGameStart(GameStart callback) { m_OnGameStart = std::move(callback); }
    void OnExitButton(ExitButton callback) override { m_OnExitButton = std::move(callback); }

    /// To the relay.
    void SendAction(const std::string& text) const { m_OnSendHandle(text); }
    /// Names the winner and reports to the server: the local player if the other has no HP left, and else the other.
    void SendGameEnd(GameEndNetworkEvent gameEnd) const;

    /// Null unless a match is running.
    GameMode* GetGameMode() const { return m_GameMode.get(); }

    Engine::Signal<const std::string&> OnReceived; // each relayed text
    std::string HomeName, AwayName, HomeHeadUrl, AwayHeadUrl;
    int GameTime = 0; // seconds

private:
    void OnSceneLoaded(const std::string& path);
    Engine::Routine ReportReady();
    void TakeSeats();
    void StartMatch();
    void DropMatch();
    Engine::Routine RunClock(int seconds);

    ReadyToComplete m_OnReadyToComplete;
    SendHandle m_OnSendHandle;
    OverRound m_OnOverRound;
    GameOver m_GameOver;
    GameStart m_OnGameStart;
    ExitButton m_OnExitButton;

    GameData m_Data;
    Faction m_Role = Faction::Home;
    bool m_IsPause = false;
    Engine::Subscription m_SceneLoading;
    std::optional<std::vector<std::string>> m_EarlyTexts; // while a start waits for the scene

    std::unique_ptr<GameMode> m_GameMode;
    Engine::Subscription m_Updating;
    Engine::RoutineHandle m_Clock;
};

} // namespace BrenkoGameSDK::Games::SquareRoad
