/*
 * Shows a virus's number, at a scale picked from the length of its first text.
 */
#include "Games/PVE/KillVirusSDK/KillVirus/Effects/VirusHealthBar.h"

#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/VirusTool.h"

namespace KillVirus {

void VirusHealthBar::Initi(std::string text)
{
    constexpr std::array kScaleByLength{2.0f, 1.6f, 1.4f, 1.2f, 1.0f, 0.85f};
    // Three characters get 1.4; an empty text or one over six keeps the scale it had.
    if (!text.empty() && text.size() <= kScaleByLength.size()) {
        const float scale = kScaleByLength[text.size() - 1];
        _healthText->Object().SetLocalScale({scale, scale, 1});
    }
    _healthText->text = std::move(text);
}

void VirusHealthBar::SetValue(float value)
{
    // Rounded up, so 0.3 still counts as 1.
    _healthText->text = VirusTool::GetStrByIntger(static_cast<int>(std::ceil(value)));
}

} // namespace KillVirus
