/*
 * Drives a round through its states with timed routines. OnGameEnter builds a fresh model and
 * starts the countdown, after which the clock runs in GameCountdown while OnRefreshNextGameTar
 * brings up the calls. Moves go to the model, and its message decides what is scored, which
 * routines start and what the view shows. A prop phase switches the state to BuffTime, which holds
 * the clock, and OnGameEnd stops the routines.
 */
#include "Games/PVE/BingGo/BingGoCtrl.h"

#include "Engine/Core/Time.h"
#include "Games/PVE/BingGo/BingGoGameCtrl.h"
#include "Games/PVE/BingGo/View/BingGoView.h"

namespace BINGGOGAME {

using namespace Engine;
using namespace BingGoConfig;

void BingGoCtrl::Bind(Fields& fields)
{
    fields("view", view);
}

void BingGoCtrl::Created()
{
    // BingGoGameCtrl picks the controller up from here once its scene has loaded.
    Instance = this;
    AudioManager = Object().Add<AudioMgr>();
    AudioMgr::Preload(AudioPath::kAll);
}

float BingGoCtrl::Now() const
{
    // Subtracted as doubles, so that only the small difference is rounded to a float.
    return static_cast<float>(Time::Now() - m_EnteredAt);
}

void BingGoCtrl::State(EBingState next)
{
    if (next == state)
        return;
    // The view is told first, so State() still gives the old state during this call.
    OnStateEvent(state, next);
    state = next;
}

void BingGoCtrl::OnStateEvent(EBingState before, EBingState next)
{
    if (view)
        view->OnStateEvent(before, next);
}

// The round

void BingGoCtrl::OnGameEnter(int seed, int time)
{
    // Routines left from an earlier round would otherwise count down and settle the new one.
    StopAllRoutines();
    m_EnteredAt = Time::Now();
    gameTime = time;
    currentBinggo = 0;

    model = std::make_shared<BingGoModel>();
    model->OnCreateGame(seed);
    model->SetGameCountdown(time);
    model->OnCreateMap();

    State(EBingState::StartBefore);
    StartRoutine(DelayStartRuning());
    if (view)
        view->OnEnter(*this, model);
}

Routine BingGoCtrl::DelayStartRuning()
{
    constexpr float kFirstLookSeconds = 0.2f;
    constexpr int kCountSeconds = 3;
    co_await Seconds(kFirstLookSeconds);
    if (view)
        view->OnRefreshGameBeforeTime(kCountSeconds);
    co_await Seconds(kCountSeconds);
    OnStartRuning();
}

void BingGoCtrl::OnStartRuning()
{
    State(EBingState::Runing);
    if (view)
        view->OnStartRuning();
    StartRoutine(GameCountdown());
    OnRefreshNextGameTar();
}

void BingGoCtrl::OnRefreshNextGameTar()
{
    // No call is drawn during a prop phase or after the end.
    if (state != EBingState::Runing)
        return;
    // The call's time runs from now: one drawn at 10 seconds lasts until 12.5.
    if (model->NextTarNumInfo(Now(), Now() + RefreshTarNumInfoTime))
        view->OnRefreshCurTarNumInfo(RefreshTarNumInfoTime);
    else
        TrySettleGame();
}

Routine BingGoCtrl::GameCountdown()
{
    constexpr float kPhasePollSeconds = 0.5f;
    for (int left = gameTime; left > 0; --left) {
        co_await Seconds(1);
        // The second just waited for is taken off only once the phase is over, so a phase costs no
        // game time. Polling can add up to about half a second.
        while (state == EBingState::BuffTime)
            co_await Seconds(kPhasePollSeconds);
        --model->gameCountdown;
        if (view)
            view->OnRefreshGameCountdown();
    }
    co_await WaitBingGoAnimEndGame(currentBinggo);
}

Routine BingGoCtrl::WaitBingGoAnimEndGame(int lines)
{
    // Leaves time for the claimed lines to play: two lines of five cells at 0.2 seconds take 2
    // seconds.
    co_await Seconds(static_cast<float>(lines * kCardSize) * BingGoItemAnimTime);
    TrySettleGame();
}

void BingGoCtrl::TrySettleGame()
{
    BingGoGameCtrl::Instance().OnGameSuccess();
    OnGameEnd();
}

void BingGoCtrl::OnGameEnd()
{
    if (state == EBingState::GameEnd)
        return;
    State(EBingState::GameEnd);
    // Comes last, since the call may stem from one of these routines, such as
    // WaitBingGoAnimEndGame.
    StopAllRoutines();
}

// The player's moves

void BingGoCtrl::OnClickOperation(CellPos pos)
{
    if (!IsInPlay())
        return;
    const OnOperationMessage message = model->OnClickOperation(pos, Now());
    SendScore(message);
    // A time of 0 ends the phase without a wait, as this tap has used the prop up.
    if (message.exitBuff)
        OnExitBuffForece(message.exitBuff, 0);
    if (view) {
        view->OnTouchReslut(pos, message);
        view->OnOperationReslut(message);
    }
}

void BingGoCtrl::OnBingGoOperation()
{
    // Unlike a tap, a BINGO press does not count during a prop phase.
    if (state != EBingState::Runing)
        return;
    const OnOperationMessage message = model->OnBingGoOperation(Now());
    currentBinggo = static_cast<int>(message.bingGoReslut.size());
    SendScore(message);
    // Five columns, five rows and two diagonals make 12 lines. Once all are claimed, the round
    // ends ahead of the clock.
    if (model->ClaimedLines() >= kLineCount)
        StartRoutine(WaitBingGoAnimEndGame(currentBinggo));
    if (view)
        view->OnOperationReslut(message);
}

void BingGoCtrl::SendScore(const OnOperationMessage& message) const
{
    if (message.isScoreUpdate)
        BingGoGameCtrl::Instance().SetScore(Score());
}

void BingGoCtrl::OnUseProp(BingGoPropItemData data)
{
    OnOperationMessage message;
    const PropBuffPtr buff = model ? model->OnUseProp(data.guid, Now(), message) : nullptr;
    if (!buff)
        return;
    StartRoutine(EnterBuffTime(buff));
    if (view)
        view->OnUsePropItemRelut(buff, message);
}

// Prop phases

void BingGoCtrl::BeginPhase(const PropBuffPtr& buff)
{
    m_PhaseOwner = buff;
    State(EBingState::BuffTime);
}

void BingGoCtrl::EndPhase()
{
    // A round that has ended meanwhile must not start running again.
    if (state == EBingState::BuffTime)
        State(EBingState::Runing);
}

Routine BingGoCtrl::EnterBuffTime(PropBuffPtr buff)
{
    if (state != EBingState::Runing)
        co_return;
    delayExitBuffTimeFlag = false;
    // A doubling works while play goes on, so it has no phase.
    if (buff->propData.type == EBuffType::ScoreDouble)
        co_return;

    BeginPhase(buff);
    co_await Seconds(buff->GetBuffRemainTime(Now()));
    // A later phase or a delayed exit may have taken over during the wait. If a phase is due to
    // end at 10 and an exit with a delay of 3 is asked for at 9, it ends at 12.
    if (m_PhaseOwner == buff && !delayExitBuffTimeFlag)
        EndPhase();
}

void BingGoCtrl::OnExitBuffForece(const PropBuffPtr& buff, float time)
{
    delayExitBuffTimeFlag = time > 0;
    StartRoutine(DelayExitBuffTime(buff, time));
}

Routine BingGoCtrl::DelayExitBuffTime(PropBuffPtr buff, float time)
{
    const bool delayed = time > 0;
    if (delayed) {
        // Makes this buff the owner again, and reopens the phase if it is already over.
        if (IsInPlay())
            BeginPhase(buff);
        co_await Seconds(time);
    }
    buff->OnEndBuff();
    if (!delayed || m_PhaseOwner == buff)
        EndPhase();
}

void BingGoCtrl::OnAddNumItemBuff(const PropBuffPtr& buff, const BingGoNumInfo& info)
{
    // A number that is not on the card has no cell to mark.
    if (const BingGoNumItemData* cell = model->GetItemData(info))
        StartRoutine(NumItemBuffRuning(buff, cell->pos, GSelectTime));
}

Routine BingGoCtrl::NumItemBuffRuning(PropBuffPtr buff, CellPos pos, float time)
{
    model->GetItemData(pos).EnterBuffData(buff->propData.type);
    co_await Seconds(time);
    // Clears the flag only if it is still of this type, so a different one set during the wait
    // stays.
    model->GetItemData(pos).ExitBuffData(buff->propData.type);
}

} // namespace BINGGOGAME
