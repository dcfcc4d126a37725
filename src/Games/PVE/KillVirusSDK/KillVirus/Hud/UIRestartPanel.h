/*
 * Offers the countdown panel to its callers. Showing and hiding both go through Show(), and the
 * number is whatever SetLeftTime() was last given, as the panel does no counting itself.
 */
#pragma once

#include "Engine/Drawing/Groups.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Hud/BasePanel.h"

namespace KillVirus {

/// A countdown, with a button to go on playing.
class UIRestartPanel final : public BasePanel {
public:
    void Bind(Engine::Fields& fields) override;
    void Active() override { Show(true); }
    void UnActive() override { Show(false); }

    void SetLeftTime(int value) { _leftTimeText->text = std::to_string(value); }

private:
    void Show(bool shown);

    Engine::Ref<Engine::Text> _leftTimeText;
    Engine::Ref<Engine::SceneObject> _adBtn;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
};

} // namespace KillVirus
