/*
 * Drives a match from the events that its network service hands back. A pair of checkpoints opens
 * the gate and starts the reading of a chain, a round input sets the board to play it, and the
 * finished round leads to the next checkpoint or to the report of the end. StartMatch must come
 * before OnUpdate, which uses the service, board and HUD that it creates.
 */
#include "Games/PVP/SquareRoad/Match/GameMode.h"

#include "Engine/Core/Log.h"

using namespace Engine;

namespace BrenkoGameSDK::Games::SquareRoad {

GameMode::GameMode(const MatchSetting& setting, Camera& mainCamera)
    : m_MatchSetting(setting),
      m_MainCamera(mainCamera),
      m_CurrentFaction(setting.FirstFaction),
      m_HomeUser(Faction::Home, setting),
      m_AwayUser(Faction::Away, setting),
      m_Random(setting.RandomSeed)
{}

void GameMode::StartMatch(SquareRoadGameMgr& owner)
{
    ChangeState(GameState::WaitReadyPlay);
    // The handler holds this object's address, so the match must stay in place while the service
    // can call it.
    const auto handler = [this](const NetworkEvent& event) { OnReceivedNetworkEvent(event); };
    if (m_MatchSetting.IsPVP)
        m_NetworkService = std::make_unique<PVPNetworkService>(owner, handler);
    else
        m_NetworkService = std::make_unique<PVENetworkService>(handler);

    m_UIService.emplace(*this).Initialize(*this, owner);
    m_GameWorld.emplace(*this).Generate(*this);
    // Comes last, because a completed pair calls on the board at once.
    SendCheckPoint();
}

void GameMode::EndMatch()
{
    // Makes a second call harmless, for instance after a relayed end.
    if (m_GameState == GameState::GameEnd)
        return;
    ChangeState(GameState::GameEnd);
    m_MainCamera = nullptr;
    m_Random.Destroy();
    // The service is not reset like the HUD and the board: OnUpdate still calls it, and
    // SendGameEnd can still send through it after the end.
    if (m_NetworkService)
        m_NetworkService->Destroy();
    if (m_UIService)
        m_UIService->Destroy();
    if (m_GameWorld)
        m_GameWorld->Destroy();
    m_UIService.reset();
    m_GameWorld.reset();
}

void GameMode::OnUpdate(float deltaTime)
{
    m_NetworkService->OnUpdate(*this, deltaTime);
    // An event handled in the call above may have ended the match and dropped the board and the
    // HUD, whose getters would then throw.
    if (m_GameState == GameState::GameEnd)
        return;
    m_InputService.OnUpdate(*this, deltaTime);
    GetGameWorld().OnUpdate(*this, deltaTime);
    GetUIService().OnUpdate(*this, deltaTime);
}

void GameMode::UpdateTime(int seconds)
{
    // The clock can report while there is no HUD, before the start or after the end.
    if (m_UIService)
        m_UIService->UpdateTime(seconds);
}

void GameMode::OnFinishRound()
{
    if (GetRemainRound() == 0 || m_HomeUser.GetHP() == 0 || m_AwayUser.GetHP() == 0)
        return SendGameEnd();

    ChangeState(GameState::WaitReadyPlay);
    ++m_CurrentRound;
    // The mover changes before the HUD is updated, which shows the countdown by it, and before the
    // checkpoint, which may lead to the next round.
    m_CurrentFaction = GetOtherFaction();
    GetGameWorld().ResetRoundRemainSecond();
    GetUIService().UpdateRound(*this);
    SendCheckPoint();
}

void GameMode::ChangeState(GameState state)
{
    Log::Info("SRoad Change game state from ({}) to ({})", NameOf(m_GameState), NameOf(state));
    m_GameState = state;
}

void GameMode::SendCheckPoint()
{
    // This names the side of this device, whoever moves next.
    m_NetworkService->Send(CheckPointNetworkEvent(m_MatchSetting.PlayerFaction));
}

// A match that a relayed event has ended stays ended, but its clock still reports: nothing else settles the room.
void GameMode::SendGameEnd()
{
    if (m_GameState != GameState::GameEnd)
        ChangeState(GameState::WaitGameEnd);
    m_NetworkService->Send(GameEndNetworkEvent(GetRemainRound(), {m_HomeUser.GetHP(), m_AwayUser.GetHP()}));
}

void GameMode::OnReceivedNetworkEvent(const NetworkEvent& event)
{
    Log::Info("SRoad OnReceivedNetworkEvent: {}", NameOf(TypeOf(event)));
    std::visit([this](const auto& record) { Apply(record); }, event);
}

void GameMode::Apply(const CheckPointNetworkEvent& checkPoint)
{
    Log::Info("SRoad OnReceivedCheckPoint: {}", NameOf(checkPoint.Faction));
    // The first side is only noted. Home, Home, Away starts the reading once, at Away.
    if (!m_Gate.Check(checkPoint.Faction))
        return;
    ChangeState(GameState::ReadRoundInput);
    GetGameWorld().BeginReadRoundInput(*this);
}

void GameMode::Apply(const RoundInputNetworkEvent& input)
{
    // Admit shuts the gate as it answers, so a second input in the same round is dropped.
    if (!m_Gate.Admit())
        return Log::Error("SRoad Dropped a round input that no pair of checkpoints has admitted");

    // BeginHandleRound needs a playable chain. The devices test the same relayed chain, so they
    // agree on replacing it with an empty one, and the round still runs to its end.
    const bool playable = GetGameWorld().GetBoard().CanPlay(input.SelectedActors);
    if (!playable)
        Log::Error("SRoad A chain leaves the board or holds a cell twice, and is played as an empty one");
    ChangeState(GameState::HandleRound);
    GetGameWorld().BeginHandleRound(*this, playable ? input.SelectedActors : Chain());
}

} // namespace BrenkoGameSDK::Games::SquareRoad
