/*
 * Runs the kit as one hosted game: a start resets the flags, draws a level from the seed and loads
 * the scene, and the loaded scene starts the countdown. The score is reported when the countdown
 * stops or the kit says that the level has ended. Of the two flags, m_IsPause stops the countdown
 * and isSettle limits the settle request.
 */
#include "Games/PVE/Mirtavo/CandyGameCtrl.h"

#include "Engine/Core/Random.h"
#include "Games/PVE/Mirtavo/Kit/Match3GameManager.h"

using namespace Engine;

namespace Mirtavo {

void CandyGameCtrl::OnStart(const BrenkoGameSDK::GameData& data)
{
    isSettle = false;
    GameTime = data.time;
    IsFirst = true;
    m_IsPause = false;
    curLevel = SeededRandom(data.seed).Next(kFirstLevel, kLastLevel + 1);
    LoadScene(scenecPath, [this] { OnSceneLoaded(); });
}

void CandyGameCtrl::OnSceneLoaded()
{
    // Before the countdown: one of no length settles in its first step, and the board must stay frozen then.
    Match3GameManager::instance->isGamePause = false;
    m_Back = [this] { OnGameSuccess(); };
    m_Cancel = nullptr;
    Match3GameManager::instance->StartRoutine(RunUpdate(GameTime));
}

Routine CandyGameCtrl::RunUpdate(int time)
{
    while (true) {
        Match3GameManager::instance->GameTimeUpdate(time);
        // The time is shown before it is tested: a start value of 2 shows 2, 1 and 0 and ends
        // after two seconds.
        if (time-- <= 0 || m_IsPause)
            break;
        co_await RealSeconds(1);
    }
    OnGameSuccess();
}

void CandyGameCtrl::OnSettle()
{
    if (Match3GameManager::instance)
        Match3GameManager::instance->isGamePause = true;
    m_IsPause = true;
}

void CandyGameCtrl::OnGameStart(const BrenkoGameSDK::GameStart&)
{
    throw std::logic_error("The candy game does not implement OnGameStart");
}

void CandyGameCtrl::OnGameSuccess()
{
    if (Match3GameManager::instance)
        ReportFinalScore(Match3GameManager::instance->score);
}

void CandyGameCtrl::TrySettleGame()
{
    // Further presses of the popup button find the flag set and request nothing until OnStart
    // clears it.
    if (!std::exchange(isSettle, true))
        RequestSettleScreen();
}

} // namespace Mirtavo
