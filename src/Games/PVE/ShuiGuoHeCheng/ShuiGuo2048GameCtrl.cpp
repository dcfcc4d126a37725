/*
 * Carries the game from loading to settlement, between the platform and the scene's Center.
 * Loading clears the flags and reports ready once the scene is there, and the start brings the
 * time and sets the clock going. At the end the score goes out before the settle screen is asked
 * for, and m_IsPause keeps the player from acting meanwhile.
 */
#include "Games/PVE/ShuiGuoHeCheng/ShuiGuo2048GameCtrl.h"

#include "Games/PVE/ShuiGuoHeCheng/Center.h"

namespace Synthetic2048 {

using BrenkoGameSDK::GameData;
using BrenkoGameSDK::GamePlayerInfo;

void ShuiGuo2048GameCtrl::OnLoad(const GameData& data)
{
    gameData = data;
    isSettle = m_IsPause = m_Started = false;
    LoadScene(scenecPath, [this] { OnSceneLoaded(); });
}

void ShuiGuo2048GameCtrl::OnSceneLoaded()
{
    ReportReady();
    m_Back = [this] { OnGameSuccess(); };
    m_Cancel = [this] { ContinueGame(); };
}

void ShuiGuo2048GameCtrl::OnStart(const GameData& data)
{
    isSettle = m_IsPause = false;
    GameTime = data.time;
    m_Started = true;
    if (Center::instance) // or else it starts its clock when it comes
        Center::instance->StartTimer();
}

void ShuiGuo2048GameCtrl::OnSettle()
{
    if (Center::instance)
        Center::instance->StopGame();
    m_IsPause = true;
}

void ShuiGuo2048GameCtrl::GameExit()
{
    m_IsPause = true;
    StandaloneGame::GameExit();
}

void ShuiGuo2048GameCtrl::OnGameSuccess()
{
    // The exchange sets the flag and answers its old value, so a second call leaves before the
    // score is sent twice.
    if (std::exchange(isSettle, true))
        return;
    m_IsPause = true;
    ReportFinalScore(Center::instance->score);
    Center::instance->StopBgAudio();
    RequestSettleScreen();
}

const GamePlayerInfo* ShuiGuo2048GameCtrl::LocalPlayer() const
{
    for (const GamePlayerInfo& player : *gameData.playerInfos) {
        if (player.userId == gameData.userId)
            return &player;
    }
    return nullptr;
}

} // namespace Synthetic2048
