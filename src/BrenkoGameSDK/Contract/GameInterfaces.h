#pragma once

#include "BrenkoGameSDK/Contract/Callbacks.h"
#include "BrenkoGameSDK/Contract/GameData.h"

#include <string_view>

namespace protocol {
class HeadBallSyncActionResp;
class HeadBallSyncPosResp;
class HeadBallSyncRoomInfoResp;
class HeadBallSyncScoreResp;
class HeadBallSyncTimeResp;
} // namespace protocol

namespace TovaldSDK::TCP {
class SocketTCPCtrl;
}

namespace BrenkoGameSDK {

/// Every hosted game. For each play the controller sets the callbacks anew, then calls `OnLoad`, `OnStart` and
/// `OnExit`. A game that was loaded gets its `OnExit` even if it never started.
class ISmallGameBehaviour {
public:
    virtual ~ISmallGameBehaviour() = default;

    virtual std::string_view GameID() const = 0;
    virtual void OnLoad(const GameData& data) = 0;
    virtual void OnStart(const GameData& data) = 0;
    /// Right after a final score has gone to the server.
    virtual void OnSettle() = 0;
    virtual void OnExit() = 0;

    virtual void OnReadyToComplete(ReadyToComplete callback) = 0;
    virtual void OnExitButton(ExitButton callback) = 0;
};

/// A game that one player plays for a score.
class IStandaloneGame : public ISmallGameBehaviour {
public:
    virtual void OnFinish(SettleHandler callback) = 0;
    virtual void OpenSettle(SettleUIHandler callback) = 0;
    virtual void OnSendScores(SynchronousScores callback) = 0;
};

/// A turn-based game whose messages the server relays.
class ISquareGame : public ISmallGameBehaviour {
public:
    virtual void OnState(const std::string& data) = 0;
    virtual void OnHandle(const std::string& data) = 0;

    virtual void OnSendHandle(SendHandle callback) = 0;
    virtual void OnOverRound(OverRound callback) = 0;
    virtual void OnGameOver(GameOver callback) = 0;
};

/// A live head-ball game, which the server simulates.
class IShuttlecockBall : public ISmallGameBehaviour {
public:
    virtual void OnSetSocket(TovaldSDK::TCP::SocketTCPCtrl& socket) = 0;
    virtual void OnGameInit(const protocol::HeadBallSyncRoomInfoResp& data) = 0;
    virtual void OnHandlePos(const protocol::HeadBallSyncPosResp& data) = 0;
    virtual void OnHandleAction(const protocol::HeadBallSyncActionResp& data) = 0;
    virtual void OnHandleSCore(const protocol::HeadBallSyncScoreResp& data) = 0;
    virtual void OnHandleTime(const protocol::HeadBallSyncTimeResp& data) = 0;
};

class IPOPOP : public ISmallGameBehaviour {
public:
    virtual void OnSendOperation(SendOperation callback) = 0;
    virtual void OnEndOperation(EndOperation callback) = 0;
};

} // namespace BrenkoGameSDK
