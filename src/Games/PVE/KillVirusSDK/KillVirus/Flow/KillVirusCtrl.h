#pragma once

#include "BrenkoGameSDK/Contract/Adapter.h"
#include "BrenkoGameSDK/Contract/StandaloneGame.h"
#include "Engine/Scene/Routine.h"

namespace KillVirus {

class VirusGameMrg;

/// The shooter as the platform sees it. It serves every play, and runs the play clock.
class KillVirusCtrl final : public BrenkoGameSDK::StandaloneGame, public BrenkoGameSDK::Adapter<KillVirusCtrl> {
public:
    static constexpr std::string_view scenecPath = "Assets/Games/PVE/KillVirusSDK/KillVirus/Virus";

    std::string_view GameID() const override { return "VIRUS_SHOOTER"; }
    void OnLoad(const BrenkoGameSDK::GameData&) override { ReportReady(); }
    void OnStart(const BrenkoGameSDK::GameData& data) override;
    /// May come several times in one play.
    void OnSettle() override;

    /// Reports the level coin as the final score.
    void GameComplete();

private:
    void OnSceneLoaded();
    Engine::Routine RunUpdate(int time);

    int GameTime = 0;
    int Seed = 0;
    int m_CurLevel = 1;
    bool m_IsPause = false;           // the play has been settled
    Engine::Ref<VirusGameMrg> m_Game; // while this play's scene is there
};

} // namespace KillVirus
