/*
 * Fake games that note the calls they get by name and keep callbacks they are handed, so that a
 * test can check the order of the calls and then play the game by invoking a callback. The shared
 * template does the noting, the loading of a scene and the throwing on demand, while the structs
 * fill in what each kind of game interface adds. What shall break or be loaded has to be set
 * before the call it concerns.
 */
#pragma once

#include "BrenkoGameSDK/Contract/GameInterfaces.h"
#include "Engine/Scene/Scenes.h"

#include <set>
#include <stdexcept>

namespace Testing {

/// Notes what the controller calls, and lets a test play the game's side.
template <class Interface>
class FakeGame : public Interface {
public:
    std::string_view GameID() const override { return "FAKE"; }
    void OnLoad(const BrenkoGameSDK::GameData& data) override
    {
        loaded = data;
        // The scene is asked for before the call is noted, so a load that is set to break throws
        // with its scene already requested.
        if (!scene.empty())
            Engine::Scenes::Load(scene);
        Note("load");
    }
    void OnStart(const BrenkoGameSDK::GameData& data) override
    {
        started = data;
        Note("start");
    }
    void OnSettle() override { Note("settle"); }
    void OnExit() override { Note("exit"); }
    void OnReadyToComplete(BrenkoGameSDK::ReadyToComplete) override {}
    void OnExitButton(BrenkoGameSDK::ExitButton callback) override { askToQuit = callback; }

    std::vector<std::string> calls;
    // Taken when the call comes. The player list sits behind a pointer, so seats filled in after
    // the load can be seen through loaded as well.
    BrenkoGameSDK::GameData loaded, started;
    BrenkoGameSDK::ExitButton askToQuit;
    std::set<std::string> breaks; // the calls that throw
    std::string scene;            // loaded by the load, if any

protected:
    void Note(const std::string& call)
    {
        // Noted before the throw, so a broken call still stands in the list: with "load" in
        // breaks, calls holds "load" and the error reads "broken load".
        calls.push_back(call);
        if (breaks.contains(call))
            throw std::logic_error("broken " + call);
    }
};

struct FakeSolo final : FakeGame<BrenkoGameSDK::IStandaloneGame> {
    void OnFinish(BrenkoGameSDK::SettleHandler callback) override { finish = callback; }
    void OpenSettle(BrenkoGameSDK::SettleUIHandler) override {}
    void OnSendScores(BrenkoGameSDK::SynchronousScores callback) override { score = callback; }

    BrenkoGameSDK::SettleHandler finish;
    BrenkoGameSDK::SynchronousScores score;
};

struct FakeDuel final : FakeGame<BrenkoGameSDK::ISquareGame> {
    void OnState(const std::string& data) override { Note("state " + data); }
    void OnHandle(const std::string& data) override { Note("handle " + data); }
    void OnSendHandle(BrenkoGameSDK::SendHandle callback) override { sendHandle = callback; }
    void OnOverRound(BrenkoGameSDK::OverRound callback) override { overRound = callback; }
    void OnGameOver(BrenkoGameSDK::GameOver callback) override { gameOver = callback; }

    BrenkoGameSDK::SendHandle sendHandle, overRound, gameOver;
};

struct FakeBall final : FakeGame<BrenkoGameSDK::IShuttlecockBall> {
    void OnSetSocket(TovaldSDK::TCP::SocketTCPCtrl&) override {}
    void OnGameInit(const protocol::HeadBallSyncRoomInfoResp&) override { Note("room"); }
    void OnHandlePos(const protocol::HeadBallSyncPosResp&) override { Note("position"); }
    void OnHandleAction(const protocol::HeadBallSyncActionResp&) override { Note("action"); }
    void OnHandleSCore(const protocol::HeadBallSyncScoreResp&) override { Note("score"); }
    void OnHandleTime(const protocol::HeadBallSyncTimeResp&) override { Note("time"); }
};

} // namespace Testing
