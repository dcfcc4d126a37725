#pragma once

#include "Engine/Core/Signal.h"
#include "Games/PVP/SquareRoad/Lockstep/NetworkEvents.h"

#include <deque>

namespace BrenkoGameSDK::Games::SquareRoad {

class GameMode;
class SquareRoadGameMgr;

/// A device never applies what it sends. It waits for the event to come back, so both apply all in the same order.
class BaseNetworkService {
public:
    using Handler = std::function<void(const NetworkEvent&)>;

    explicit BaseNetworkService(Handler handler) : m_Handler(std::move(handler)) {}
    virtual ~BaseNetworkService() = default;

    virtual void Send(const NetworkEvent& event) = 0;
    void OnReceived(NetworkEvent event);
    /// Hands over what has come, oldest first. Nothing is handed over in the middle of a round, so that how long the
    /// round takes on this device makes no difference.
    void OnUpdate(const GameMode& match, float deltaTime);
    /// Receives no more. The handler may call this.
    virtual void Destroy();

private:
    Handler m_Handler;
    std::deque<NetworkEvent> m_Events;
};

/// Through the server's relay.
class PVPNetworkService final : public BaseNetworkService {
public:
    PVPNetworkService(SquareRoadGameMgr& owner, Handler handler);

    void Send(const NetworkEvent& event) override;
    void Destroy() override;

private:
    void Receive(const std::string& text);

    SquareRoadGameMgr& m_Owner;
    Engine::Subscription m_Receiving;
};

/// Straight back to this device, which plays both sides.
class PVENetworkService final : public BaseNetworkService {
public:
    using BaseNetworkService::BaseNetworkService;

    void Send(const NetworkEvent& event) override;
};

} // namespace BrenkoGameSDK::Games::SquareRoad
