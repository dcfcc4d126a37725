#pragma once

#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Games/PVE/BlockPuzzle/Rules/Rules.h"

namespace BlockPuzzle {

/// The window that sums a game up and offers another.
class GameOver final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;

    void setScore(GameMode GamePlayMode, int score, int bestScore, const std::string& reason);
    void OnShareButtonPressed();
    void OnLeaderboardButtonPressed();
    void OnRetryButtonPressed();

private:
    void Created() override;
    void Activated() override;

    Engine::Ref<Engine::Text> txtScore, txtBestScore, txtGameOverReason;
    GameMode mode = GameMode::classic;
};

/// There is no store page to send the player to, so it only clicks.
class RateButton final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override { fields("btnRate", btnRate); }

private:
    void Started() override;

    Engine::Ref<Engine::Button> btnRate;
};

} // namespace BlockPuzzle
