#pragma once

#include "BrenkoGameSDK/Contract/Adapter.h"
#include "BrenkoGameSDK/Contract/StandaloneGame.h"

namespace Synthetic2048 {

/// The game's adapter. Fruit can be dropped as soon as the scene is there; only the clock waits for the start.
class ShuiGuo2048GameCtrl final : public BrenkoGameSDK::StandaloneGame,
                                  public BrenkoGameSDK::Adapter<ShuiGuo2048GameCtrl> {
public:
    static constexpr std::string_view scenecPath = "Assets/Games/PVE/ShuiGuoHeCheng/Scenes/SampleScene";

    std::string_view GameID() const override { return "G_2048"; }
    void OnLoad(const BrenkoGameSDK::GameData& data) override;
    void OnStart(const BrenkoGameSDK::GameData& data) override;
    void OnSettle() override;

    void GameExit() override;
    void ContinueGame() { m_IsPause = false; }
    /// Ends the game with the score so far, once.
    void OnGameSuccess();

    bool HasStarted() const { return m_Started; }
    /// Null if the game was loaded without a seat for this device.
    const BrenkoGameSDK::GamePlayerInfo* LocalPlayer() const;

    int GameTime = 0; // seconds
    /// No new fruit, no drag and no drop. The clock and the physics run on.
    bool m_IsPause = false;

private:
    void OnSceneLoaded();

    BrenkoGameSDK::GameData gameData;
    bool isSettle = false;
    bool m_Started = false;
};

} // namespace Synthetic2048
