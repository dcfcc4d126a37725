/*
 * Runs the display seen during play. The clock and the progress are pushed in by callers, while
 * the coin number is pulled in Tick() after a coin has landed. Invasion warnings come as events
 * and take one of two forms, depending on whether the wave data shows a boss.
 */
#include "Games/PVE/KillVirusSDK/KillVirus/Hud/UIMainPanel.h"

#include "Games/PVE/KillVirusSDK/KillVirus/Common/VirusGameData.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Common/VirusSoundMrg.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Flow/KillVirusCtrl.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/VirusTool.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Waves/VirusMrg.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Waves/WaveVirusData.h"

#include <fmt/core.h>

namespace KillVirus {

using namespace Engine;

namespace {

constexpr float kFadeSeconds = 0.5f;

} // namespace

void UIMainPanel::Bind(Fields& fields)
{
    m_Coins.Bind(fields);
    fields("warningText", warningText);
    fields("warning", warning);
    fields("warningTitle", warningTitle);
    fields("progressText", progressText);
    fields("progressImage", progressImage);
    fields("_timeText", _timeText);
    fields("m_OneTime", m_OneTime);
    fields("m_TwoTime", m_TwoTime);
    fields("m_FourTime", m_FourTime);
    fields("m_FiveTime", m_FiveTime);
    fields("Pics", Pics);
    fields("_canvasGroup", _canvasGroup);
    fields("buttonReturn", buttonReturn);
}

void UIMainPanel::Created()
{
    UpdateCoin(0);
    buttonReturn->onClick.Connect(*this, ReturnButton);
    ShowWarning(false);
}

void UIMainPanel::Tick()
{
    // Rounding up hides the gap that CatchUp() leaves below the target: 9.95 shows as 10.
    if (m_Coins.CatchUp(VirusGameDataAdapter::GetCurLevelCoin()))
        UpdateCoin(glm::ceil(m_Coins.Shown()));
}

void UIMainPanel::Active()
{
    // Written at once, without counting up, so the panel fades in with the present number.
    UpdateCoin(static_cast<float>(VirusGameDataAdapter::GetCurLevelCoin()));
    Fade(*_canvasGroup, 1, kFadeSeconds).From(0.0f);
}

void UIMainPanel::UnActive()
{
    Fade(*_canvasGroup, 0, kFadeSeconds);
}

// Splits the time into four digits that index `Pics`: 754 seconds are 12 minutes and 34 seconds,
// so 1, 2, 3 and 4. Negative times show as 00:00. The last `% 10` on the minutes keeps the index
// within the ten pictures from 100 minutes on, when the clock starts again at 00:00.
void UIMainPanel::SetTimePic(std::chrono::seconds ts)
{
    const auto total = static_cast<size_t>(std::max<int64_t>(ts.count(), 0));
    const size_t minutes = total / 60, seconds = total % 60;
    m_OneTime->sprite = Pics[minutes / 10 % 10];
    m_TwoTime->sprite = Pics[minutes % 10];
    m_FourTime->sprite = Pics[seconds / 10];
    m_FiveTime->sprite = Pics[seconds % 10];
}

void UIMainPanel::UpdateCoin(float value)
{
    m_Coins._coinText->text = fmt::format("{}", value);
}

void UIMainPanel::SetLeftVirus(float value)
{
    // Rounded up, so that a small rest is not shown as 0%: 0.004 gives 1%. The bar takes the exact
    // value.
    progressText->text = fmt::format("{}%", static_cast<int>(glm::ceil(value * 100)));
    progressImage->fill = value;
}

void UIMainPanel::ReturnButton()
{
    KillVirusCtrl::Instance().GameExit();
}

void UIMainPanel::OnEvent(UIVirusAddLevelCoinEvent event)
{
    const float side = Random::Int(0, 2) == 1 ? 1 : -1;
    // The virus world's position has to be turned into the space of `coinParent`, in which the
    // flight is reckoned.
    m_Coins.Fly({.start = VirusTool::SceneToUguiPos(m_Coins.coinParent, {event.WorldPos, 0}),
                 .bendAt = Random::Float(0.3f, 0.5f),
                 .bend = side * Random::Float(100, 200),
                 .speed = 1000},
                [] { VirusSoundMrg::Instance().PlaySound(VirusSoundType::LevelCoin); });
}

void UIMainPanel::OnEvent(UIVirusTipEvent)
{
    if (WaveVirusDataAdapter::IsShowBoss())
        ShowBigVirus();
    else
        ShowManyVirus();
}

void UIMainPanel::ShowManyVirus()
{
    constexpr float kSeconds = 3;
    warningText->text = "Massive virus invasion!";
    // Only the title's image is switched off here, its object is on. ShowBigVirus() has to enable
    // the image again for that reason.
    warningTitle->SetEnabled(false);
    warningTitle->Object().SetActive(true);
    DelayedCall(*this, kSeconds, [this] { warningTitle->Object().SetActive(false); }).RealTime();
}

void UIMainPanel::ShowBigVirus()
{
    constexpr float kSeconds = 4;
    constexpr float kBeats = 12; // every third is dark
    VirusSoundMrg::Instance().PlaySound(VirusSoundType::Waring);
    warningText->text = "Giant virus invasion!";
    warningTitle->SetEnabled(true);
    // Twelve beats in 4 seconds make each a third of a second: dark on 0, 3, 6 and 9, lit on the
    // two after each. The end value 12 is again a multiple of three, so the warning is left
    // hidden. Linear easing keeps the beats equal.
    Animate(*this, 0.0f, kBeats, kSeconds, [this](float beat) { ShowWarning(static_cast<int>(beat) % 3 != 0); })
        .Ease(Ease::Linear)
        .OnComplete([] { VirusMrg::Instance()._isTiped = false; });
}

void UIMainPanel::ShowWarning(bool shown)
{
    warning->Object().SetActive(shown);
    warningTitle->Object().SetActive(shown);
}

} // namespace KillVirus
