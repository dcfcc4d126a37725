#pragma once

#include "Engine/Drawing/Camera.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Hud/UICoinPanel.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Hud/UIMainPanel.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Hud/UITittlePanel.h"

namespace KillVirus {

/// The root of the HUD.
class UIMrg final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override
    {
        fields("uiCamera", uiCamera);
        fields("mainPanel", mainPanel);
        fields("titlePanel", titlePanel);
        fields("coinPanel", coinPanel);
        fields("Top", Top);
    }

    UIMainPanel& MainPanel() const { return *mainPanel; }
    UITittlePanel& TitlePanel() const { return *titlePanel; }
    UICoinPanel& CoinPanel() const { return *coinPanel; }

    void FadeIn() { titlePanel->Active(); }
    void FadeOut() { titlePanel->UnActive(); }

    /// None while the HUD lies over the screen.
    Engine::Ref<Engine::Camera> uiCamera;
    /// All that is hidden once the play is settled.
    Engine::Ref<Engine::SceneObject> Top;

private:
    Engine::Ref<UIMainPanel> mainPanel;
    Engine::Ref<UITittlePanel> titlePanel;
    Engine::Ref<UICoinPanel> coinPanel;
};

} // namespace KillVirus
