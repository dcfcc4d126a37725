#pragma once

#include "Engine/Physics/Body.h"
#include "Engine/UI/Text.h"

namespace Flitwing {

using namespace Engine;

enum class GameState { MENU, RUNNING, END };

/// Holds the state and the score of a run.
class FlyBirdGameManager final : public Component {
public:
    static inline Ref<FlyBirdGameManager> _instance;

    void Bind(Fields& fields) override;

    /// A negative number scores one point and reports it; any other becomes the score.
    void AddScore(int num);
    void SetState(GameState state) { currentState = state; }
    void EndMenu();
    /// Pauses the run and asks whether to quit.
    void ExitButtonClick();
    void OnRestartButton();
    /// Puts the bird and the backdrop back to where they started.
    void ResetValue();

    GameState currentState = GameState::MENU;
    int score = 0;
    bool gameOver = false; // the final score has been reported

private:
    void Created() override;
    void Tick() override;

    Ref<Text> m_ScorePanel;
    Ref<SceneObject> m_Hint; // shown while the bird waits for a touch
    Ref<Body> m_Bird;
    std::array<Ref<SceneObject>, 5> m_Backdrop;
};

/// Holds the restart button, and is never shown.
class GameMenu final : public Component {
public:
    static inline Ref<GameMenu> _instance;

private:
    void Created() override;
};

} // namespace Flitwing
