#pragma once

#include "Robustness/ClientStage.h"
#include "Robustness/Wiretap.h"
#include "Server/GameServer.h"
#include "Support/Monkey.h"

namespace Testing {

/// The whole client, the stand-in server, a wiretap between the two, and a player.
/// What waits in vain throws, and so fails the test.
class ServedStage : public ClientStage {
public:
    explicit ServedStage(const Server::Options& serving, const Engine::RuntimeOptions& options = {});
    /// A server that never makes the player wait, and keeps a seat for as long as a test may take.
    static Server::Options Hurried(int playSeconds);

    void Request(const std::string& game, Road road);
    /// Requests the game, and runs to the frame in which it starts.
    void Start(const std::string& game, Road road);

    /// These keep the line pumped.
    void Run(double seconds);
    void Await(const std::function<bool()>& condition);

    /// Presses, drags and clicks at random, until that time is up or the game is over.
    void PlayAtRandom(double seconds);
    void PlayToTheResult();
    /// Presses the button of that name in the panel in front, once that has arrived.
    void ClickPanel(std::string_view field);

    bool ShowsError() const { return FrontPanel() == "Error"; }
    /// The final one, or the wait for it.
    bool ShowsResult() const;
    bool ShowsFinalResult() const { return ShowsResult() && FrontPanel() != "WaitingOpponent"; }
    /// Leaves by the result panel or the error dialog, and expects the host to be told once, and nothing to be left.
    void Leave();

    /// Has the server refuse, which opens the error dialog.
    void PushError();
    void VisitBackground(double seconds);

    Server::GameServer server;
    Wiretap line{server.Port()};
    Monkey monkey{1};

private:
    void Frame();
    void Perform(const Monkey::Gesture& gesture);
    void ClickSomething();

    int m_PlaySeconds;
};

} // namespace Testing
