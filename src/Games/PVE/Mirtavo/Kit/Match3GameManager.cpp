/*
 * Drives one level from the deal to the final report. A swap from the input starts PlayMove, which
 * changes the Round first and then waits while the board view shows the same step, wave by wave.
 * Points pass through UpdateScore to the display and the host, and a finished round goes through
 * ShowEnd to EndLevel. The handle m_Busy spans the deal and each whole move, so input stays closed
 * until the views have caught up with the rules.
 */
#include "Games/PVE/Mirtavo/Kit/Match3GameManager.h"

#include "BrenkoGameSDK/Contract/StandaloneGame.h"
#include "Engine/Content/Registry.h"
#include "Games/PVE/Mirtavo/Kit/KitHost.h"
#include "Games/PVE/Mirtavo/Kit/Levels.h"
#include "Games/PVE/Mirtavo/Kit/View/BoardInput.h"
#include "Games/PVE/Mirtavo/Kit/View/EndPopup.h"
#include "Games/PVE/Mirtavo/Kit/View/GameHud.h"

using namespace Engine;

namespace Mirtavo {
namespace {

KitHost* host = nullptr; // set before any scene can hold a manager

} // namespace

void RegisterKit(KitHost& kitHost)
{
    host = &kitHost;
    RegisterComponents<Match3GameManager, LivesSystem, CoinsSystem, BoardView, BoardInput, CandyView, GameHud, GoalSlot,
                       EndPopup>();
}

void Match3GameManager::Bind(Fields& fields)
{
    fields("time", time);
    fields("board", m_Board);
    fields("input", m_Input);
    fields("hud", m_Hud);
    fields("winPopup", m_WinPopup);
    fields("losePopup", m_LosePopup);
    fields("popupSeconds", m_PopupSeconds);
    fields("coinsPerStar", m_CoinsPerStar);
    fields.Operation("Exit", [] { host->GameExit(); });
    fields.Operation("LeavePopup", [this] { LeavePopup(); });
}

void Match3GameManager::Created()
{
    // Only the first manager becomes the instance. Started tests this again, so that a duplicate
    // neither deals a board nor listens to the input.
    if (instance)
        Destroy(Object());
    else
        instance = this;
    m_Lives = Object().Get<LivesSystem>();
    m_Coins = Object().Get<CoinsSystem>();
    lastSelectedLevel = host->curLevel;
}

void Match3GameManager::Started()
{
    if (instance != this)
        return;
    const Level level = LoadLevel(lastSelectedLevel);
    m_Round.emplace(level);
    m_Hud->Show(level);
    m_Board->popped.Connect(*this, [this](const CandyView& candy) { m_Hud->Collect(candy); });
    // The Ref makes the answer false once the manager is gone, where a plain `this` would dangle.
    m_Input->isOpen = [self = Ref<Match3GameManager>(*this)] { return self && self->AcceptsInput(); };
    m_Input->swapped.Connect(*this, [this](Swap swap) { m_Busy = StartRoutine(PlayMove(swap)); });
    m_Busy = StartRoutine(m_Board->Deal(m_Round->GetBoard()));
}

void Match3GameManager::GameTimeUpdate(int seconds)
{
    time->text = BrenkoGameSDK::ClockText(seconds);
    if (!isGamePause)
        m_Hud->WarnOfTime(seconds);
}

bool Match3GameManager::AcceptsInput() const
{
    return m_Round && !m_Round->IsOver() && !isGamePause && !m_Busy.IsRunning();
}

Routine Match3GameManager::PlayMove(Swap swap)
{
    // From here on the Round already holds the exchanged candies; the view still has to follow.
    if (!m_Round->TrySwap(swap)) {
        co_await m_Board->Refuse(swap);
        co_return;
    }
    m_Hud->ShowMoves(m_Round->MovesLeft());
    co_await m_Board->Exchange(swap);

    int waves = 0;
    while (true) {
        // The wait stands before ClearRuns, so a pause leaves the remaining runs uncleared and
        // unscored instead of losing them.
        while (isGamePause)
            co_await NextFrame();
        const std::optional<Clearing> clearing = m_Round->ClearRuns();
        if (!clearing)
            break;
        waves = clearing->wave;
        UpdateScore(clearing->Points());
        co_await m_Board->Clear(*clearing);
    }

    // IsOver is also true for a won round, so the win has to be tested first.
    if (m_Round->IsWon()) {
        co_await Win();
    } else if (m_Round->IsOver()) {
        co_await ShowEnd(m_LosePopup);
    } else if (m_Round->ShuffleIfStuck()) {
        m_Hud->Announce("Shuffle!");
        co_await m_Board->Shuffle(m_Round->GetBoard());
    } else {
        m_Hud->Praise(waves);
    }
}

Routine Match3GameManager::Win()
{
    // Both at once, so that the countdown cannot cut off what the celebration is still counting.
    UpdateScore(Round::kGoalsBonus);
    // Four moves left give 500 + 4 * 300 = 1700 points at once; the loop below only shows them and
    // leaves the score alone.
    if (m_Round->MovesLeft() > 0)
        UpdateScore(m_Round->MovesLeft() * Round::kSpareMoveBonus);

    m_Hud->Announce("Order filled!");
    co_await Seconds(0.6);
    for (int spare = m_Round->MovesLeft(); spare > 0; --spare) {
        m_Hud->ShowMoves(spare - 1);
        m_Board->Celebrate(Round::kSpareMoveBonus);
        co_await Seconds(0.11);
    }
    co_await ShowEnd(m_WinPopup);
}

Routine Match3GameManager::ShowEnd(Ref<EndPopup> popup)
{
    // The host covers the scene as soon as it hears of the end, so the popup comes first. The score is final by now.
    co_await Seconds(0.6);
    // A paused game skips the popup and its wait, but the level still ends.
    if (!isGamePause) {
        popup->Open(score, m_Hud->Stars());
        co_await Seconds(m_PopupSeconds);
    }
    EndLevel();
}

void Match3GameManager::UpdateScore(int points)
{
    // The start bonus arrives with the first points: an opening run of three makes the score 1000
    // + 60 = 1060.
    if (std::exchange(host->IsFirst, false))
        score += kStartBonus;
    score += points;
    m_Hud->ShowScore(score);
    host->SetScore(score);
}

void Match3GameManager::EndLevel()
{
    // The popup's button can end the level while ShowEnd is still waiting, so the second call must
    // not pay coins or take a life again.
    if (std::exchange(m_HasEnded, true))
        return;
    host->OnGameSuccess();
    if (m_Round->IsWon())
        m_Coins->AddCoins(m_CoinsPerStar * m_Hud->Stars());
    else
        m_Lives->RemoveLife();
}

void Match3GameManager::LeavePopup()
{
    // The score is reported before the settle screen is requested.
    EndLevel();
    host->TrySettleGame();
}

} // namespace Mirtavo
