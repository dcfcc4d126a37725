/*
 * Stands between a single-score game and its controller, and guards the one final score of a play.
 * `OnFinish` opens a play by clearing the finished flag, and the first claim sets it, after which
 * running scores are held back too.
 */
#include "BrenkoGameSDK/Contract/StandaloneGame.h"

#include "Engine/Scene/Scenes.h"

#include <fmt/core.h>

namespace BrenkoGameSDK {

void StandaloneGame::OnFinish(SettleHandler callback)
{
    m_OnFinish = std::move(callback);
    m_Finished = false;
}

void StandaloneGame::OnExit()
{
    m_OnSendScores = nullptr;
    m_OnFinish = nullptr;
    m_SceneLoaded.reset();
}

void StandaloneGame::SetScore(int score) const
{
    // The exit request has carried the play's last word on its score.
    if (m_OnSendScores && !m_Finished)
        m_OnSendScores(score, {});
}

void StandaloneGame::GameExit()
{
    constexpr int kFullSizeDialog = 2;
    if (m_OnGameExit)
        m_OnGameExit(m_Back, m_Cancel, kFullSizeDialog);
}

void StandaloneGame::LoadScene(std::string_view path, Action loaded)
{
    // Connected before the load is asked for, so that the arrival cannot be missed.
    m_SceneLoaded = Engine::Scenes::Loaded().Connect([this, wanted = std::string(path), loaded](const auto& scene) {
        if (scene != wanted)
            return;
        m_SceneLoaded.reset();
        if (loaded)
            loaded();
    });
    Engine::Scenes::Load(path);
}

void StandaloneGame::ReportReady() const
{
    if (m_OnReadyToComplete)
        m_OnReadyToComplete();
}

void StandaloneGame::ReportFinalScore(int score)
{
    if (ClaimFinish() && m_OnFinish)
        m_OnFinish(score);
}

bool StandaloneGame::ClaimFinish()
{
    // The exchange answers the old flag, so only the first claim after `OnFinish` gets true.
    return !std::exchange(m_Finished, true);
}

void StandaloneGame::RequestSettleScreen() const
{
    if (m_OpenSettle)
        m_OpenSettle();
}

std::string ClockText(int seconds)
{
    seconds = std::max(seconds, 0);
    // Both 125 and 3725 seconds give "02:05": 3725 / 60 is 62, and 62 % 60 is 2.
    return fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
}

} // namespace BrenkoGameSDK
