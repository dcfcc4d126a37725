/*
 * Connects the run to the platform: it loads the scene, notes when play may start, and sends the
 * result. A run ends either through GameComplete, with the manager's score, or through
 * OnGameSuccess, with an exit request.
 */
#include "Games/PVE/Flitwing/FlyBirdGameCtrl.h"

#include "BrenkoGameSDK/ExchangePlatform.h"
#include "BrenkoGameSDK/Network/MessageMgr.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Scenes.h"
#include "Games/PVE/Flitwing/FlyBirdGameManager.h"
#include "Protocol/MessageId.h"
#include "Protocol/protocol.pb.h"

namespace Flitwing {

void FlyBirdGameCtrl::OnLoad(const BrenkoGameSDK::GameData&)
{
    // Cleared before the scene loads, so that an earlier start cannot let the new run begin.
    m_Started = false;
    LoadScene(ScenecPath, [this] { OnSceneLoaded(); });
}

void FlyBirdGameCtrl::OnSceneLoaded()
{
    ReportReady();
    m_Back = [this] { OnGameSuccess(); };
    m_Cancel = [this] { ContinueGame(); };
    const SceneObject* bridge = Scenes::FindObject("ExchangePlatform");
    exchangePlatform = bridge ? bridge->Find<BrenkoGameSDK::ExchangePlatform>() : nullptr;
}

void FlyBirdGameCtrl::GameComplete()
{
    ReportFinalScore(FlyBirdGameManager::_instance->score);
}

void FlyBirdGameCtrl::OnGameSuccess()
{
    // Checked ahead of ClaimFinish, so that an attempt without the bridge does not claim the
    // finish.
    if (!exchangePlatform)
        return Log::Error("Cannot send the exit request without the host bridge");
    if (!ClaimFinish())
        return;

    protocol::PlayerExitReq request;
    request.set_score(0);
    exchangePlatform->MessageMgr().SendMessage(Protocol::MessageId::PlayerExitReq, request);
}

void FlyBirdGameCtrl::ContinueGame()
{
    // Without a start there is no run to resume, and the manager is gone when its scene is.
    if (m_Started && FlyBirdGameManager::_instance)
        FlyBirdGameManager::_instance->SetState(GameState::RUNNING);
}

} // namespace Flitwing
