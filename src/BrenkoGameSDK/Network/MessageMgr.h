#pragma once

#include "Engine/Scene/Component.h"
#include "Protocol/Codec.h"
#include "TovaldSDK/TCP/SocketTCPCtrl.h"

#include <deque>
#include <mutex>
#include <optional>

namespace BrenkoGameSDK {

class ExchangePlatform;
class GameCtrl;
class MatchingCtrl;

/// The one contact with the game server. It hands the controllers one message a frame, keeps the connection alive,
/// and tries once to mend it before it opens the error dialog.
class MessageMgr final : public Engine::Component {
public:
    void SetCtrl(ExchangePlatform& platform, MatchingCtrl& matchingCtrl, GameCtrl& gameCtrl);

    /// Nothing of an earlier connection is left. A bad address or port opens the error dialog.
    void ConnectServer(const std::string& address, int port);
    /// Also gives up a pending connect, a connection check, and the messages that wait in either direction.
    void CloseConnect();

    /// While the connection is in doubt, what the player and the game say is held until that is cleared up.
    void SendMessage(int32_t id, const Protocol::Message& message);
    void SendNetTimeSyncRequest(int64_t serverTime);

private:
    using Bytes = TovaldSDK::TCP::Bytes;

    enum class Link {
        Closed,       // between flows: nothing is sent, and errors mean nothing
        Open,         // or connecting for the first time
        Probing,      // a check's ping is out
        Broken,       // a check is under way, and is going to reconnect
        Reconnecting, // until the new login is sent
        LoggingIn,    // until it is accepted
    };

    /// What the socket's thread shares with the main thread.
    struct Shared {
        std::deque<Bytes> Datas;
        Link m_Link = Link::Closed;
        bool m_IsFirstConnect = false;
        /// Only a completed connect clears it, so after a check that found the server alive there is no second one.
        bool m_IsChecking = false;
        bool m_IsCheckRequested = false;
        std::optional<std::string> m_Msg; // while the error dialog is to be opened
    };

    void Created() override;
    void Tick() override;
    void ApplicationChanged(Engine::AppEvent event) override;

    // On the socket's thread.
    void SocketConnected();
    void SocketReceive(const Bytes& payload);
    void SocketError();

    /// Runs `action` under the lock. It must not use the socket, which waits for its callbacks.
    template <class Action>
    auto Locked(Action action);
    /// Moves the link on, if it is where the caller expects it.
    bool Advance(Link from, Link to);
    void Reset(Link link);

    void SendPing();
    void Queue(int32_t id, const Protocol::Message& message);
    void SendHeld();
    Engine::Routine CheckConnection();

    void GetMessage(const Bytes& payload);
    void OnConnected();
    void OnLoginAnswer(TovaldSDK::TCP::ByteView body);

    ExchangePlatform* m_Platform = nullptr;
    MatchingCtrl* m_MatchingCtrl = nullptr;
    GameCtrl* m_GameCtrl = nullptr;
    float m_PingTime = 0; // seconds since the last ping, counted while connected
    const float m_PingTotalTime = 15;
    bool m_IsPong = false;
    std::vector<Bytes> m_Held;
    /// Kept until it is answered, and sent again after a reconnect: a connection can be dead long before that shows.
    std::optional<Bytes> m_LastWord;
    Engine::RoutineHandle m_Check;

    std::mutex m_Mutex;
    Shared m_Shared;
    TovaldSDK::TCP::SocketTCPCtrl m_SocketCtrl; // last, so that its thread ends before what it uses is destroyed
};

} // namespace BrenkoGameSDK
