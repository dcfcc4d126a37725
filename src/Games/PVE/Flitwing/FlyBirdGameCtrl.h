#pragma once

#include "BrenkoGameSDK/Contract/Adapter.h"
#include "BrenkoGameSDK/Contract/StandaloneGame.h"
#include "Engine/Core/Ref.h"

namespace BrenkoGameSDK {
class ExchangePlatform;
}

namespace Flitwing {

/// The game's adapter. A run has neither a seed nor a time limit.
class FlyBirdGameCtrl final : public BrenkoGameSDK::StandaloneGame, public BrenkoGameSDK::Adapter<FlyBirdGameCtrl> {
public:
    static constexpr std::string_view ScenecPath = "Assets/Games/PVE/Flitwing/Scenes/FlitwingScene";

    std::string_view GameID() const override { return "FLITWING"; }
    void OnLoad(const BrenkoGameSDK::GameData&) override;
    void OnStart(const BrenkoGameSDK::GameData&) override { m_Started = true; }
    void OnSettle() override {}

    /// Until then the scene lies hidden behind the platform's panels, and the run must not begin.
    bool HasStarted() const { return m_Started; }

    /// Reports the run's score as final.
    void GameComplete();
    /// Leaves with a score of 0, which goes straight to the server.
    void OnGameSuccess();
    void ContinueGame();

private:
    void OnSceneLoaded();

    Engine::Ref<BrenkoGameSDK::ExchangePlatform> exchangePlatform;
    bool m_Started = false;
};

} // namespace Flitwing
