/*
 * Ties the platform's load, start and settle calls to the round in the scene. A round needs both
 * the scene and a start, and whichever comes second enters it.
 */
#include "Games/PVE/BingGo/BingGoGameCtrl.h"

#include "Games/PVE/BingGo/AudioMgr.h"
#include "Games/PVE/BingGo/BingGoCtrl.h"

namespace BINGGOGAME {

void BingGoGameCtrl::OnLoad(const BrenkoGameSDK::GameData&)
{
    // Forgets the last play's controller, so that a start waits for the new scene.
    BingGoCtrl = nullptr;
    m_StartWaits = false;
    m_Back = nullptr;
    LoadScene(scenecPath, [this] { OnSceneLoaded(); });
}

void BingGoGameCtrl::OnSceneLoaded()
{
    BingGoCtrl = BingGoCtrl::Instance;
    ReportReady();
    if (std::exchange(m_StartWaits, false))
        EnterRound();
}

void BingGoGameCtrl::OnStart(const BrenkoGameSDK::GameData& data)
{
    seed = data.seed;
    GameTime = data.time;
    m_StartWaits = !BingGoCtrl;
    if (BingGoCtrl)
        EnterRound();
}

void BingGoGameCtrl::EnterRound()
{
    PlaySound(AudioPath::SOUND_SFX_BINGO_GAMESTART, AudioMgr::PlayType::NoLimit);
    BingGoCtrl->OnGameEnter(seed, GameTime);
    m_Back = [this] { OnGameSuccess(); };
}

void BingGoGameCtrl::OnSettle()
{
    // Drops a start that still waits, or the scene would open a round after the settlement.
    m_StartWaits = false;
    if (BingGoCtrl)
        BingGoCtrl->OnGameEnd();
}

void BingGoGameCtrl::OnGameSuccess()
{
    ReportFinalScore(BingGoCtrl ? BingGoCtrl->Score() : 0);
}

} // namespace BINGGOGAME
