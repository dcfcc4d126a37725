/*
 * Runs one timed play from start to settlement. OnStart stores the time and seed and loads the
 * scene; once that is loaded, the game starts and a routine counts down the seconds, sending the
 * score each time. When the time is up or the pause flag is set, OnSettle stops the spawner and
 * the music and ends the game.
 */
#include "Games/PVE/KillVirusSDK/KillVirus/Flow/KillVirusCtrl.h"

#include "Engine/Core/Random.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Common/VirusGameData.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Common/VirusSoundMrg.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Flow/VirusGameMrg.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Hud/UIMrg.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Waves/VirusMrg.h"

namespace KillVirus {

using namespace Engine;

void KillVirusCtrl::OnStart(const BrenkoGameSDK::GameData& data)
{
    constexpr int kHighestStartLevel = 5;
    GameTime = data.time;
    Seed = data.seed;
    m_IsPause = false;
    // Stays null until the new scene is loaded, which is how an old countdown and OnSettle can
    // tell that their game is gone.
    m_Game = nullptr;
    // Drawn from the seed, so the same seed gives the same start level.
    m_CurLevel = SeededRandom(Seed).Next(1, kHighestStartLevel + 1);
    VirusGameDataAdapter::ResetLevelCoin(); // the play may end before its first frame
    LoadScene(scenecPath, [this] { OnSceneLoaded(); });
}

void KillVirusCtrl::OnSceneLoaded()
{
    constexpr int kTracks = 3;
    m_Back = [this] { GameComplete(); };
    m_Cancel = nullptr;
    m_Game = VirusGameMrg::Instance();
    m_Game->StartGame(m_CurLevel);
    VirusSoundMrg::Instance().PlayBgSound(SeededRandom(Seed).Next(0, kTracks));
    m_Game->StartRoutine(RunUpdate(GameTime));
}

Routine KillVirusCtrl::RunUpdate(int time)
{
    m_Game->SetTime(time);
    while (time > 0) {
        co_await RealSeconds(1);
        if (!m_Game) // the next play has been started, and this scene is about to go
            co_return;
        m_Game->SetTime(--time);
        SetScore(VirusGameDataAdapter::GetCurLevelCoin());
        // Leaves the loop rather than waiting, so a pause settles the game within about a second,
        // after a last score.
        if (m_IsPause)
            break;
    }
    OnSettle();
}

void KillVirusCtrl::OnSettle()
{
    m_IsPause = true;
    if (!m_Game)
        return;
    // Stopped before the game ends, so its routines bring nothing more.
    m_Game->Spawner().StopAllRoutines();
    VirusSoundMrg::Instance().StopBg();
    m_Game->GameOver();
    m_Game->Hud().Top->SetActive(false);
}

void KillVirusCtrl::GameComplete()
{
    ReportFinalScore(VirusGameDataAdapter::GetCurLevelCoin());
}

} // namespace KillVirus
