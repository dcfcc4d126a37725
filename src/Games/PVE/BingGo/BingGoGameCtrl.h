#pragma once

#include "BrenkoGameSDK/Contract/Adapter.h"
#include "BrenkoGameSDK/Contract/StandaloneGame.h"
#include "Engine/Core/Ref.h"

namespace BINGGOGAME {

class BingGoCtrl;

/// The bingo game as the platform sees it.
class BingGoGameCtrl final : public BrenkoGameSDK::StandaloneGame, public BrenkoGameSDK::Adapter<BingGoGameCtrl> {
public:
    static constexpr std::string_view scenecPath = "Assets/Games/PVE/BingGo/Scenes/GameScene";

    std::string_view GameID() const override { return "QUORVELLE"; }
    void OnLoad(const BrenkoGameSDK::GameData& data) override;
    /// A start that comes before the scene waits for it.
    void OnStart(const BrenkoGameSDK::GameData& data) override;
    /// Stops the round without a report.
    void OnSettle() override;

    /// Reports the round's total as the final score, once a play.
    void OnGameSuccess();

private:
    void OnSceneLoaded();
    void EnterRound();

    Engine::Ref<BINGGOGAME::BingGoCtrl> BingGoCtrl; // of this play's scene, once that is there
    int GameTime = 0;
    int seed = 0;
    bool m_StartWaits = false;
};

} // namespace BINGGOGAME
