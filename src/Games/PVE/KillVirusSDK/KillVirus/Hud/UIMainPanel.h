#pragma once

#include "Engine/Drawing/Groups.h"
#include "Engine/UI/Button.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Common/Events.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Common/Listener.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Hud/BasePanel.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Hud/CoinCounter.h"

#include <chrono>

namespace KillVirus {

/// What is shown during play: the clock, the level coin, how much of the level is left, and the invasion warnings.
class UIMainPanel final : public Listener<BasePanel, UIVirusAddLevelCoinEvent, UIVirusTipEvent> {
public:
    void Bind(Engine::Fields& fields) override;
    void Active() override;
    void UnActive() override;

    void SetTime(int time) { _timeText->text = std::to_string(time); }
    void SetTimePic(std::chrono::seconds ts);
    void UpdateCoin(float value);
    /// From 1 for a whole level down to 0.
    void SetLeftVirus(float value);
    static void ReturnButton();

    void OnEvent(UIVirusAddLevelCoinEvent event) override;
    void OnEvent(UIVirusTipEvent) override;

private:
    void Created() override;
    void Tick() override;
    void ShowManyVirus();
    void ShowBigVirus();
    void ShowWarning(bool shown);

    CoinCounter m_Coins;
    Engine::Ref<Engine::Text> warningText, progressText, _timeText;
    Engine::Ref<Engine::Image> progressImage, warning, warningTitle;
    Engine::Ref<Engine::Image> m_OneTime, m_TwoTime, m_FourTime, m_FiveTime; // the places of "mm:ss"
    std::array<Engine::SpritePtr, 10> Pics;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::Button> buttonReturn;
};

} // namespace KillVirus
