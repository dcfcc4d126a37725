#pragma once

#include "BrenkoGameSDK/Contract/GameInterfaces.h"
#include "Engine/Core/Signal.h"

namespace BrenkoGameSDK {

/// What the adapters of single-score games share: it keeps the callbacks and invokes each only when it is set.
class StandaloneGame : public IStandaloneGame {
public:
    void OnReadyToComplete(ReadyToComplete callback) final { m_OnReadyToComplete = std::move(callback); }
    void OnExitButton(ExitButton callback) final { m_OnGameExit = std::move(callback); }
    /// Being handed this callback begins a play, which may report one final score.
    void OnFinish(SettleHandler callback) final;
    void OpenSettle(SettleUIHandler callback) final { m_OpenSettle = std::move(callback); }
    void OnSendScores(SynchronousScores callback) final { m_OnSendScores = std::move(callback); }
    void OnGameStart(GameStart callback) { m_OnGameStart = std::move(callback); }

    /// No score is reported after this, and a scene that is still to come calls nothing.
    void OnExit() override;

    /// Reports a running score, until the play's final score has gone out.
    void SetScore(int score) const;
    /// Asks the player whether to quit; `m_Back` or `m_Cancel` follows.
    virtual void GameExit();
    /// Whether this play's final score has gone out.
    bool HasFinished() const { return m_Finished; }

protected:
    /// Replaces the scene, and calls `loaded` once that very scene is there.
    void LoadScene(std::string_view path, Action loaded);

    void ReportReady() const;
    /// Only the first of a play is reported. `OnSettle` runs before this returns.
    void ReportFinalScore(int score);
    /// For a game that tells the server itself: answers true once a play, and no final score is reported after it.
    [[nodiscard]] bool ClaimFinish();
    void RequestSettleScreen() const;

    Action m_Back, m_Cancel; // the quit dialog's leave and stay

private:
    ReadyToComplete m_OnReadyToComplete;
    ExitButton m_OnGameExit;
    SettleHandler m_OnFinish;
    SettleUIHandler m_OpenSettle;
    SynchronousScores m_OnSendScores;
    GameStart m_OnGameStart;
    Engine::Subscription m_SceneLoaded;
    bool m_Finished = false;
};

/// Minutes and seconds, as in "02:05". Hours are dropped.
std::string ClockText(int seconds);

} // namespace BrenkoGameSDK
