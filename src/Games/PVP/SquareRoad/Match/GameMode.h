#pragma once

#include "Engine/Drawing/Camera.h"
#include "Games/PVP/SquareRoad/Board/GameWorld.h"
#include "Games/PVP/SquareRoad/Hud/UIService.h"
#include "Games/PVP/SquareRoad/Lockstep/RandomGenerater.h"
#include "Games/PVP/SquareRoad/Lockstep/RoundGate.h"
#include "Games/PVP/SquareRoad/Match/InputService.h"
#include "Games/PVP/SquareRoad/Match/NetworkServices.h"
#include "Games/PVP/SquareRoad/Match/User.h"

namespace BrenkoGameSDK::Games::SquareRoad {

enum class GameState { WaitReadyPlay, ReadRoundInput, WaitRoundInput, HandleRound, WaitGameEnd, GameEnd };

/// One match, in lockstep with the other device. What happens depends only on the seed and the relayed events;
/// frame rates and animations decide only when.
class GameMode {
public:
    GameMode(const MatchSetting& setting, Engine::Camera& mainCamera);
    GameMode(const GameMode&) = delete;
    GameMode& operator=(const GameMode&) = delete;

    /// Builds the board and the HUD, and sends the first checkpoint.
    void StartMatch(SquareRoadGameMgr& owner);
    /// Takes them away again and stops all that is under way. Once ended, the match stands still.
    void EndMatch();
    void OnUpdate(float deltaTime);
    void UpdateTime(int seconds);

    void OnFinishReadRoundInput() { ChangeState(GameState::WaitRoundInput); }
    void OnFinishRound();
    /// Reports the end, whatever the state. A round that is under way freezes.
    void OnFinish_Time() { SendGameEnd(); }

    GameState GetGameState() const { return m_GameState; }
    /// A round's steps have begun and not finished, be they running or frozen.
    bool IsInMidRound() const { return m_GameWorld && m_GameWorld->IsInMidRound(); }
    const MatchSetting& GetMatchSetting() const { return m_MatchSetting; }
    /// From 1.
    int GetCurrentRound() const { return m_CurrentRound; }
    int GetRemainRound() const { return m_MatchSetting.MaxRound - m_CurrentRound; }
    Faction GetCurrentFaction() const { return m_CurrentFaction; }
    Faction GetOtherFaction() const { return OtherFaction(m_CurrentFaction); }

    User& GetHomeUser() { return m_HomeUser; }
    User& GetAwayUser() { return m_AwayUser; }
    User& GetCurrentUser() { return m_CurrentFaction == Faction::Home ? m_HomeUser : m_AwayUser; }
    User& GetOtherUser() { return m_CurrentFaction == Faction::Home ? m_AwayUser : m_HomeUser; }

    // From the start of the match to its end.
    Engine::Camera& GetMainCamera() const { return m_MainCamera; }
    BaseNetworkService& GetNetworkService() { return *m_NetworkService; }
    InputService& GetInputService() { return m_InputService; }
    UIService& GetUIService() { return m_UIService.value(); }
    GameWorld& GetGameWorld() { return m_GameWorld.value(); }
    RandomGenerater& GetRandom() { return m_Random; }

private:
    void ChangeState(GameState state);
    void SendCheckPoint();
    void SendGameEnd();

    void OnReceivedNetworkEvent(const NetworkEvent& event);
    void Apply(const CheckPointNetworkEvent& checkPoint);
    void Apply(const RoundInputNetworkEvent& input);
    void Apply(const GameEndNetworkEvent&) { EndMatch(); }

    MatchSetting m_MatchSetting;
    Engine::Ref<Engine::Camera> m_MainCamera;
    GameState m_GameState = GameState::WaitReadyPlay;
    int m_CurrentRound = 1;
    Faction m_CurrentFaction;
    User m_HomeUser, m_AwayUser;
    RandomGenerater m_Random;
    RoundGate m_Gate;
    std::unique_ptr<BaseNetworkService> m_NetworkService;
    InputService m_InputService;
    std::optional<UIService> m_UIService;
    std::optional<GameWorld> m_GameWorld;
};

} // namespace BrenkoGameSDK::Games::SquareRoad
