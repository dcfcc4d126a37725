/*
 * Queues incoming events and passes them to one handler between rounds, oldest first. One service
 * fills the queue from relayed texts that it parses, the other directly from what is sent. The
 * owner has to call OnUpdate regularly, since nothing is handled on arrival.
 */
#include "Games/PVP/SquareRoad/Match/NetworkServices.h"

#include "Engine/Core/Log.h"
#include "Games/PVP/SquareRoad/Match/GameMode.h"
#include "Games/PVP/SquareRoad/SquareRoadGameMgr.h"

using namespace Engine;

namespace BrenkoGameSDK::Games::SquareRoad {

void BaseNetworkService::OnReceived(NetworkEvent event)
{
    Log::Info("SRoad Receive ({})", NameOf(TypeOf(event)));
    m_Events.push_back(std::move(event));
}

void BaseNetworkService::OnUpdate(const GameMode& match, float /*deltaTime*/)
{
    // A copy, because the handler may call Destroy, which nulls m_Handler during the call. The
    // cleared queue then ends the loop.
    const Handler handler = m_Handler;
    // Asked again before each event, as the previous one may have begun a round.
    while (handler && !m_Events.empty() && !match.IsInMidRound()) {
        const NetworkEvent event = std::move(m_Events.front());
        m_Events.pop_front();
        handler(event);
    }
}

void BaseNetworkService::Destroy()
{
    m_Events.clear();
    m_Handler = nullptr;
}

PVPNetworkService::PVPNetworkService(SquareRoadGameMgr& owner, Handler handler)
    : BaseNetworkService(std::move(handler)),
      m_Owner(owner),
      m_Receiving(owner.OnReceived.Connect([this](const std::string& text) { Receive(text); }))
{}

void PVPNetworkService::Send(const NetworkEvent& event)
{
    if (const auto* gameEnd = std::get_if<GameEndNetworkEvent>(&event))
        m_Owner.SendGameEnd(*gameEnd);
    else
        m_Owner.SendAction(ToJson(event));
}

void PVPNetworkService::Receive(const std::string& text)
{
    if (std::optional<NetworkEvent> event = ParseNetworkEvent(text))
        OnReceived(std::move(*event));
    else
        Log::Error("SRoad Rejected a relayed text that is no event of the game: {:.200}", text);
}

void PVPNetworkService::Destroy()
{
    m_Receiving.reset();
    BaseNetworkService::Destroy();
}

void PVENetworkService::Send(const NetworkEvent& event)
{
    if (TypeOf(event) != EventType::CheckPoint)
        return OnReceived(event);
    // This device plays both sides, so one checkpoint sent comes back as two, one per faction.
    OnReceived(CheckPointNetworkEvent(Faction::Home));
    OnReceived(CheckPointNetworkEvent(Faction::Away));
}

} // namespace BrenkoGameSDK::Games::SquareRoad
