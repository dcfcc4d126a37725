#pragma once

#include "BrenkoGameSDK/ExchangePlatform.h"
#include "Engine/Core/Log.h"
#include "FakeGames.h"
#include "Support/Stage.h"
#include "Support/WirePeer.h"

// A message and its ID share their name.
#define MESSAGE(Name) Testing::Kind<protocol::Name>(Protocol::MessageId::Name)

namespace Testing {

template <class Message>
struct Kind {
    explicit Kind(int32_t messageId) : id(messageId) {}
    int32_t id;
};

/// The platform with its real scene, panels and socket. The test plays the host, the server and the games.
///
/// Waiting for the socket runs frames that take no time, so only `StepSeconds` moves the client's clocks, however
/// slow the machine is.
class PlatformStage : public Stage {
public:
    static constexpr const char* kToken = "s3cret";

    PlatformStage();
    ~PlatformStage() override;

    // The host

    void CallText(const std::string& text);
    void Call(int index, const std::string& record);
    void SetLogin();
    void RequestPractice(const std::string& game = "SOLO");
    void RequestMatch(const std::string& game = "SOLO");
    void RequestRoom(const std::string& game = "SOLO");
    /// The calls since the last time, as in "2 Game_start GameID=SOLO Type=1" or "1 {...}".
    std::vector<std::string> TakeHostCalls();
    int Returns() const { return m_Returns; }

    // The server

    /// Takes the client's next connection, and its login.
    protocol::TokenLoginReq Accept();
    void StopListening() { m_Acceptor.close(); }
    /// Leaves the client's next connect pending: the server takes one caller at most, and has one already.
    void HoldCallers();
    bool IsCalled() { return IsReadable(m_Acceptor); }

    /// Sends a message, and waits until the client has handled it or has left.
    template <class Message>
    void Tell(Kind<Message> kind, const std::string& text = "")
    {
        server->Send<Message>(kind.id, text);
        AwaitHandled();
    }
    /// The client's keep-alive ping may come between any two messages, by its own clock, and is passed over; but
    /// only as often as that clock allows, so one that comes too early or twice fails the test.
    template <class Message>
    Message Hear(Kind<Message> kind)
    {
        const int due = PingsDue();
        int passes = due;
        Message message = server->Receive<Message>(kind.id, Protocol::MessageId::Ping, &passes);
        m_PingsPassed += due - std::max(passes, 0) + (kind.id == Protocol::MessageId::Ping);
        return message;
    }
    void AwaitHandled();
    /// The client has sent nothing that the test has not heard.
    void ExpectSilence();

    // Stretches of a flow. The player is Ann, number 1, and her opponent Bob, number 2; the room is "R".

    void LogIn();
    void ReachSearch(const std::string& game = "SOLO");
    void FindOpponent();
    void StartMatch(const std::string& room = "R");
    void PlayMatch(const std::string& game = "SOLO");
    void LoadPractice(const std::string& game = "SOLO");
    void PlayPractice();
    void ReachRoom();
    void PlayRoom();
    void Settle(const std::string& text = "settlementType: 1 playerResult: 1");

    // The screen

    static BrenkoGameSDK::ExchangePlatform& Platform() { return The<BrenkoGameSDK::ExchangePlatform>(); }
    /// The names of the open panels, from back to front.
    static std::vector<std::string> Panels();
    /// What the panel in front has bound to that field, shown or not.
    static Engine::SceneObject& Element(std::string_view field);
    static std::string ElementText(std::string_view field);
    static bool IsShown(std::string_view field) { return Element(field).IsActiveInScene(); }
    /// Lets the panel in front arrive, and clicks that element of it.
    void ClickElement(std::string_view field);

    /// Runs frames that take no time until the condition holds. Throws after a minute.
    void Await(const std::function<bool()>& condition);
    void AwaitPanel(const std::string& name);
    /// Waits for an information line, and forgets those up to it.
    void AwaitLog(std::string_view part);

    FakeSolo solo;
    FakeDuel duel;
    FakeBall ball;
    std::optional<WirePeer> server;       // the latest connection
    std::string myImages, opponentImages; // fields to add to the two profiles

private:
    /// How many more pings the client's clock may have sent: one every 15 s of the time stepped so far.
    int PingsDue() const;
    void OnHostCall(const std::string& text);
    bool TakeLog(std::string_view part);

    asio::ip::tcp::acceptor m_Acceptor{BlockingIo(), Loopback()};
    int m_Port = m_Acceptor.local_endpoint().port();
    std::optional<asio::ip::tcp::socket> m_HeldCaller;
    Engine::Log::Recorder m_Log{Engine::Log::Level::Info};
    std::vector<std::string> m_LogLines, m_HostCalls;
    int m_Returns = 0;
    int m_PingsPassed = 0;
    double m_StartTime;
    Engine::Subscription m_HostLink;
};

} // namespace Testing
