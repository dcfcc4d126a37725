#pragma once

#include "Games/PVE/Mirtavo/Kit/Counters.h"
#include "Games/PVE/Mirtavo/Kit/Rules/Round.h"

namespace Mirtavo {

class BoardInput;
class BoardView;
class EndPopup;
class GameHud;

/// Plays one level: it takes the player's swaps, runs the rules and has the views show each step.
class Match3GameManager final : public Engine::Component {
public:
    static constexpr int kStartBonus = 1000;

    void Bind(Engine::Fields& fields) override;

    /// Shows the seconds that are left.
    void GameTimeUpdate(int seconds);
    /// Whether the board waits for the player's move.
    bool AcceptsInput() const;
    /// There from the manager's start on.
    const Round& CurrentRound() const { return m_Round.value(); }

    static inline Engine::Ref<Match3GameManager> instance;

    Engine::Ref<Engine::Text> time;
    /// The board takes no input, and a move that is under way scores no further.
    bool isGamePause = false;
    int score = 0;
    int lastSelectedLevel = 0;

private:
    void Created() override;
    void Started() override;

    Engine::Routine PlayMove(Swap swap);
    Engine::Routine Win();
    Engine::Routine ShowEnd(Engine::Ref<EndPopup> popup);
    void UpdateScore(int points);
    void EndLevel();
    void LeavePopup();

    Engine::Ref<BoardView> m_Board;
    Engine::Ref<BoardInput> m_Input;
    Engine::Ref<GameHud> m_Hud;
    Engine::Ref<EndPopup> m_WinPopup, m_LosePopup;
    Engine::Ref<LivesSystem> m_Lives;
    Engine::Ref<CoinsSystem> m_Coins;
    float m_PopupSeconds = 2.5; // from a popup to the end of the level, unless its button is pressed sooner
    int m_CoinsPerStar = 10;

    std::optional<Round> m_Round;
    Engine::RoutineHandle m_Busy;
    bool m_HasEnded = false;
};

} // namespace Mirtavo
