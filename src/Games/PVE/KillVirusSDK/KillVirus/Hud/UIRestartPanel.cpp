/*
 * Shows and hides the panel through one method: `shown` sets the object's active state and picks
 * the end values to which the button's scale and the group's fade run.
 */
#include "Games/PVE/KillVirusSDK/KillVirus/Hud/UIRestartPanel.h"

#include "Engine/Tween/Tween.h"

namespace KillVirus {

using namespace Engine;

void UIRestartPanel::Bind(Fields& fields)
{
    fields("_leftTimeText", _leftTimeText);
    fields("_adBtn", _adBtn);
    fields("canvasGroup", canvasGroup);
}

void UIRestartPanel::Show(bool shown)
{
    constexpr float kSeconds = 0.5f;
    Object().SetActive(shown);
    Scale(_adBtn, shown ? 1 : 0, kSeconds).Ease(Ease::InOutBounce);
    Fade(*canvasGroup, shown ? 1 : 0, kSeconds);
}

} // namespace KillVirus
