/*
 * Runs the time bar of timer mode as one tween from the current width down to zero. SetTimer
 * replaces that tween whenever time changes, BarProgress derives the colour and the seconds left
 * from the width, and the end of the tween ends the game.
 */
#include "Games/PVE/BlockPuzzle/Play/GamePlay.h"
#include "Games/PVE/BlockPuzzle/Shell/ExtentionMethods.h"

namespace BlockPuzzle {

using namespace Engine;

namespace {

constexpr float kFullWidth = 555, kAlarmingWidth = 150;
constexpr Color kCalm = Color::Hex(0x3c9c0f), kAlarming = Color::Hex(0xda2e2e);

} // namespace

void GamePlay::SetTimer(int timerToIncrease)
{
    if (GamePlayMode != GameMode::timer)
        return;

    // Time never exceeds the total: 118 seconds plus 5 gives 120 of 120.
    TimerValue = std::clamp(TimerValue + timerToIncrease, 0, TotalTimerValue);
    // 60 of 120 seconds give a width of 277.5.
    const float width = kFullWidth * TimerValue / TotalTimerValue;
    SetBarWidth(width);
    // The old tween has to go first, or it would keep writing the width and could still end the
    // game.
    m_BarTween.Kill();
    m_BarTween = Animate(*this, width, 0, TimerValue, [this](float progress) { BarProgress(progress); })
                     .Ease(kDefaultEase)
                     .OnComplete([this] { OnBarCompelete(); });
}

void GamePlay::RestartTimer(int _timerValue)
{
    TimerValue = _timerValue;
    // Adding nothing still clamps the value and starts the bar anew.
    SetTimer(0);
}

void GamePlay::TogglePauseGame(bool paused)
{
    isGamePaused = paused;
    paused ? m_BarTween.Pause() : m_BarTween.Resume();
}

void GamePlay::SetBarWidth(float width)
{
    Timer->Rect().SetSizeDelta({width, Timer->Rect().SizeDelta().y});
}

// The seconds left follow the eased bar, not the clock.
void GamePlay::BarProgress(float progress)
{
    BarImage->color = progress <= kAlarmingWidth ? kAlarming : kCalm;
    SetBarWidth(progress);
    // Reverses the width formula and drops the fraction: a width of 150 gives 32 of 120 seconds.
    TimerValue = static_cast<int>(TotalTimerValue * progress / kFullWidth);
}

void GamePlay::OnBarCompelete()
{
    StartRoutine(LoadGameOver("Time bar was over!"));
}

} // namespace BlockPuzzle
