#pragma once

#include "Games/PVE/KillVirusSDK/KillVirus/Common/Events.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Common/Listener.h"
#include "Tool/Singleton.h"
#include "Tool/StateMachine/StateMachine.h"

namespace KillVirus {

class UIMrg;
class VirusFriend;
class VirusMrg;
class VirusPlayer;

/// Runs a play: a level loads, the ship is upgraded, the level is played, and the next follows until the game is over.
class VirusGameMrg final
    : public Listener<Tool::Singleton<VirusGameMrg>, VirusGameStateEvent, FirstByteClick5DownEvent> {
public:
    void Bind(Engine::Fields& fields) override;

    /// Sets the first level. It must come before the first frame.
    void StartGame(int level) { m_Level = level; }
    /// Shows the seconds that are left.
    void SetTime(int time);
    void GameOver() { ChangeState(VirusGameState::GameOver); }

    void AddFriend();
    void RemoveFriend();

    VirusGameState State() const { return _fsm->State(); }
    bool IsGameOver() const { return isGameOver; }
    /// Null in a scene without a ship. The ship's object is inactive once the game is over.
    KillVirus::VirusPlayer* VirusPlayer() const { return _virusPlayer.Get(); }
    UIMrg& Hud() const { return *_uiMrg; }
    VirusMrg& Spawner() const { return *virusMrg; }

    void OnEvent(VirusGameStateEvent event) override;
    void OnEvent(FirstByteClick5DownEvent) override {}

private:
    void Created() override;
    void Started() override;

    /// Game over is final: nothing changes the state after it.
    void ChangeState(VirusGameState state);
    void EnterLoad();
    void EnterShowTitle();
    void EnterUpgrade();
    void EnterGamePlay();
    void EnterSettle();
    void EnterGameOver();
    void LoadLevel();
    void FloatTip(const std::string& text);

    Engine::Ref<UIMrg> _uiMrg;
    Engine::Ref<KillVirus::VirusPlayer> _virusPlayer;
    Engine::Ref<VirusFriend> _virusFriend;
    Engine::Ref<VirusMrg> virusMrg;
    Engine::Ref<QemStateMachine::StateMachine<VirusGameState>> _fsm;
    int m_Level = 1;
    bool isGameOver = false;
    bool isFirst = true; // the next upgrade makes up for the levels before the first
};

} // namespace KillVirus
