#pragma once

#include "Games/PVE/BingGo/AudioMgr.h"
#include "Games/PVE/BingGo/Rules/BingGoModel.h"

namespace BINGGOGAME {

class BingGoView;

enum class EBingState {
    None,
    StartBefore, // the 3-2-1
    Runing,
    BuffTime, // the phase of a G or Diamond prop: the clock and the calls stand still
    GameEnd,
};

/// Runs one round: its clock, its calls and its prop phases. It passes the player's moves to the model, and what came
/// of them to the view.
class BingGoCtrl final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;

    void OnGameEnter(int seed, int time);
    void OnStartRuning();
    /// Presents the next call, or ends the round if none is left.
    void OnRefreshNextGameTar();

    void OnClickOperation(CellPos pos);
    void OnBingGoOperation();
    void OnUseProp(BingGoPropItemData data);
    /// Ends a G prop's phase after `time` seconds, in place of its own end.
    void OnExitBuffForece(const PropBuffPtr& buff, float time);
    /// Lets the chosen number score for a while.
    void OnAddNumItemBuff(const PropBuffPtr& buff, const BingGoNumInfo& info);

    void TrySettleGame();
    void OnGameEnd();

    EBingState State() const { return state; }
    int Score() const { return model ? model->scoreData.score : 0; }
    /// Game seconds since the round was entered. The model's times are floats, so they have to stay small.
    float Now() const;

    static inline Engine::Ref<BingGoCtrl> Instance;
    Engine::Ref<AudioMgr> AudioManager;
    std::shared_ptr<BingGoModel> model; // null until a round is entered

private:
    void Created() override;

    void State(EBingState next);
    void OnStateEvent(EBingState before, EBingState next);
    bool IsInPlay() const { return state == EBingState::Runing || state == EBingState::BuffTime; }
    void SendScore(const OnOperationMessage& message) const;
    void BeginPhase(const PropBuffPtr& buff);
    void EndPhase();

    Engine::Routine DelayStartRuning();
    Engine::Routine GameCountdown();
    Engine::Routine EnterBuffTime(PropBuffPtr buff);
    Engine::Routine DelayExitBuffTime(PropBuffPtr buff, float time);
    Engine::Routine NumItemBuffRuning(PropBuffPtr buff, CellPos pos, float time);
    Engine::Routine WaitBingGoAnimEndGame(int lines);

    EBingState state = EBingState::None;
    Engine::Ref<BingGoView> view;
    int gameTime = 0;
    int currentBinggo = 0;              // the lines that the latest press claimed
    bool delayExitBuffTimeFlag = false; // a delayed forced exit has taken over the end of the phase
    PropBuffPtr m_PhaseOwner;           // of the latest phase; another prop's wait must not end it
    double m_EnteredAt = 0;
};

} // namespace BINGGOGAME
