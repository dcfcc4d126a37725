#pragma once

#include "Games/PVE/KillVirusSDK/KillVirus/Hud/BasePanel.h"

namespace KillVirus {

/// The game's title, with a loading bar.
class UITittlePanel final : public BasePanel {
public:
    void Bind(Engine::Fields& fields) override;
    void Active() override;
    void UnActive() override;

    void SetLoadingBar(float value);

private:
    void Created() override;
    void Tick() override;
    void HideOrnaments();
    void FinishEntrance();

    Engine::Ref<Engine::SceneObject> _rotateBg, _titleBg, _coinBg, _progressBg, topCircle, bottomCircle, iconObj,
        tipObj;
    Engine::Ref<Engine::Image> lineImage, topLineImage, bottonLineImage, _progressBar;
    Engine::Ref<Engine::Text> _progressNum;
    bool _isRotate = false;
    bool _isLeft = true; // the way that `_rotateBg` is swinging
};

/// Brings a coin plate down from above the screen into its top left corner.
void DropCoinPlate(Engine::SceneObject& plate, float seconds);
void LiftCoinPlate(Engine::SceneObject& plate, float seconds);

} // namespace KillVirus
