/*
 * Steps a run from the menu state through running to its end, and keeps the score. The bird reads
 * the state each tick and writes END and points back; the controller says whether play may begin
 * and receives the scores. Both find the manager through the static instance set on creation.
 */
#include "Games/PVE/Flitwing/FlyBirdGameManager.h"

#include "Engine/Animation/Timeline.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Input/Input.h"
#include "Games/PVE/Flitwing/FlyBirdGameCtrl.h"

namespace Flitwing {

void FlyBirdGameManager::Bind(Fields& fields)
{
    fields("scorePanel", m_ScorePanel);
    fields("hint", m_Hint);
    fields("bird", m_Bird);
    fields("backdrop", m_Backdrop);
    fields.Operation("ExitButtonClick", [this] { ExitButtonClick(); });
    fields.Operation("OnRestartButton", [this] { OnRestartButton(); });
}

void FlyBirdGameManager::Created()
{
    _instance = this;
    AddScore(0);
}

void FlyBirdGameManager::Tick()
{
    if (gameOver)
        return;
    // A held input counts only after the platform's start; until then the bird keeps hovering.
    if (currentState == GameState::MENU && Input::AnyHeld() && FlyBirdGameCtrl::Instance().HasStarted()) {
        Object().Get<AudioSource>().Play();
        currentState = GameState::RUNNING;
    }
    m_Hint->SetActive(currentState == GameState::MENU);
    // EndMenu sets gameOver, which stops later ticks at the top, so Tick reports the final score
    // once.
    if (currentState == GameState::END)
        EndMenu();
}

void FlyBirdGameManager::AddScore(int num)
{
    const FlyBirdGameCtrl& ctrl = FlyBirdGameCtrl::Instance();
    // Zero or more only sets and shows the number, as the resets do with 0. With -1 a score of 4
    // becomes 5, is reported, and plays the panel's timeline.
    if (num >= 0) {
        score = num;
    } else if (!ctrl.HasFinished()) { // the bird can fly or tumble on after the exit request
        ctrl.SetScore(++score);
        m_ScorePanel->Object().Get<Timeline>().Play();
    }
    m_ScorePanel->text = "Your Score : " + std::to_string(score);
}

void FlyBirdGameManager::EndMenu()
{
    FlyBirdGameCtrl::Instance().GameComplete();
    gameOver = true;
}

void FlyBirdGameManager::ExitButtonClick()
{
    // In the menu state the bird's own tick takes away its gravity and speed, which is what pauses
    // the run.
    currentState = GameState::MENU;
    FlyBirdGameCtrl::Instance().GameExit();
}

void FlyBirdGameManager::OnRestartButton()
{
    ResetValue();
    GameMenu::_instance->Object().SetActive(false);
    AddScore(0);
    currentState = GameState::MENU;
}

void FlyBirdGameManager::ResetValue()
{
    constexpr Vec3 kBirdStart{-9, 2.6f, -1};
    // The pieces stand 10 units apart. There must be one entry for each element of m_Backdrop, as
    // the loop below indexes both.
    constexpr float kBackdropX[] = {-1.84f, 8.16f, 18.16f, 28.16f, 38.16f};

    for (size_t i = 0; i < m_Backdrop.size(); ++i)
        m_Backdrop[i]->SetPosition({kBackdropX[i], 0, 0});
    m_Bird->Object().SetPosition(kBirdStart);
    m_Bird->SetVelocity(Vec2(0));
}

void GameMenu::Created()
{
    _instance = this;
    Object().SetActive(false);
}

} // namespace Flitwing
