#pragma once

#include "BrenkoGameSDK/Contract/Adapter.h"
#include "BrenkoGameSDK/Contract/StandaloneGame.h"
#include "Engine/Scene/Routine.h"
#include "Games/PVE/Mirtavo/Kit/KitHost.h"

namespace Mirtavo {

/// Makes the match-3 kit a hosted game: one level, drawn from the seed, against a countdown.
class CandyGameCtrl final : public BrenkoGameSDK::StandaloneGame,
                            public BrenkoGameSDK::Adapter<CandyGameCtrl>,
                            public KitHost {
public:
    static constexpr std::string_view scenecPath = "Assets/Games/PVE/Mirtavo/Scenes/CandyGameScene";
    static constexpr int kFirstLevel = 3, kLastLevel = 48;

    std::string_view GameID() const override { return "CANDY_MATCH"; }
    void OnLoad(const BrenkoGameSDK::GameData&) override { ReportReady(); }
    void OnStart(const BrenkoGameSDK::GameData& data) override;
    void OnSettle() override;
    /// This game takes no start callback.
    [[noreturn]] void OnGameStart(const BrenkoGameSDK::GameStart&);

    void SetScore(int score) const override { StandaloneGame::SetScore(score); }
    void OnGameSuccess() override;
    void GameExit() override { StandaloneGame::GameExit(); }
    void TrySettleGame() override;

    int GameTime = 0; // seconds

private:
    void OnSceneLoaded();
    Engine::Routine RunUpdate(int time);

    bool m_IsPause = false;
    bool isSettle = false;
};

} // namespace Mirtavo
