/*
 * Shows the total coin on a plate that slides in and out. An event sends a coin flying, its
 * landing starts the jingle and the catching up, and Tick() writes the moving number until it has
 * caught up.
 */
#include "Games/PVE/KillVirusSDK/KillVirus/Hud/UICoinPanel.h"

#include "Games/PVE/KillVirusSDK/KillVirus/Common/VirusGameData.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Common/VirusSoundMrg.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Hud/UITittlePanel.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/VirusTool.h"

namespace KillVirus {

using namespace Engine;

namespace {

constexpr float kSlideSeconds = 0.5f;

} // namespace

void UICoinPanel::Active()
{
    DropCoinPlate(m_Coins._coinBg, kSlideSeconds);
}

void UICoinPanel::UnActive()
{
    LiftCoinPlate(m_Coins._coinBg, kSlideSeconds);
}

void UICoinPanel::SetCoinText()
{
    Show(VirusGameDataAdapter::GetTotalCoin());
}

void UICoinPanel::Show(int coins)
{
    m_Coins._coinText->text = VirusTool::GetStrByIntger(coins);
}

void UICoinPanel::Tick()
{
    // CatchUp() stops less than 0.1 from the total without landing on it. Rounding gives the whole
    // number from either side: 9.95 and 10.05 both show 10.
    if (m_Coins.CatchUp(VirusGameDataAdapter::GetTotalCoin()))
        Show(static_cast<int>(std::lround(m_Coins.Shown())));
}

void UICoinPanel::OnEvent(UIVirusAddTotalCoinEvent event)
{
    const float side = event.IsPositive ? 1 : -1;
    // The start is used as it comes, so UiPos must already be in the space of `coinParent`. Shares
    // below 0 are clamped by Fly(), so about half of the coins bend right at their start.
    m_Coins.Fly({.start = event.UiPos,
                 .bendAt = Random::Float(-0.5f, 0.5f),
                 .bend = side * Random::Float(200, 400),
                 .speed = 1500},
                [this] {
                    // Coins that land while a jingle is running share it.
                    if (!m_Jingle.IsRunning())
                        m_Jingle = StartRoutine(Jingle());
                });
}

// Plays at most six sounds, the last 0.75 seconds after the first, then waits in silence until the
// number has caught up. As the routine is still running meanwhile, more landings do not start a
// new burst.
Routine UICoinPanel::Jingle()
{
    constexpr int kMostSounds = 6;
    constexpr float kInterval = 0.15f;
    for (int sounds = 0; m_Coins.IsCatchingUp(); ++sounds) {
        if (sounds < kMostSounds)
            VirusSoundMrg::Instance().PlaySound(VirusSoundType::TotalCoin);
        co_await Seconds(kInterval);
    }
}

} // namespace KillVirus
