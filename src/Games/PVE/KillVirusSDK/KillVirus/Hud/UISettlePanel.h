#pragma once

#include "Engine/UI/Button.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Hud/BasePanel.h"

namespace KillVirus {

/// A card with the level coin, a tip and an award button.
class UISettlePanel final : public BasePanel {
public:
    void Bind(Engine::Fields& fields) override;
    void Active() override;
    void UnActive() override;

    void SetCoinText(int coin);

private:
    void Created() override;
    void Tick() override;
    void ShowCoinSheet();

    std::vector<Engine::SpritePtr> _coinSheets; // the frames of the turning coin
    Engine::Ref<Engine::SceneObject> _resultBg;
    Engine::Ref<Engine::Image> coinImage;
    Engine::Ref<Engine::Text> _coinText, _tipText;
    Engine::Ref<Engine::Button> getAwardBtn;
    std::vector<std::string> _tipStrList;
    size_t _count = 0; // frames since it was shown
};

} // namespace KillVirus
