#pragma once

#include <cstdint>

/// The number that travels ahead of each message of protocol.proto. A reply has its request's ID, negated.
namespace Protocol::MessageId {

/// Never sent: inside the client it stands for a completed connect.
constexpr std::int32_t Connected = 0;

constexpr std::int32_t Ping = 1;
constexpr std::int32_t NetTimeSyncReq = 2;
constexpr std::int32_t TokenLoginReq = 3;
constexpr std::int32_t MatchReq = 20;
constexpr std::int32_t MatchCancelReq = 21;
constexpr std::int32_t PlayerExitReq = 30;
constexpr std::int32_t GameRoomGetStatusReq = 33;
constexpr std::int32_t PractiseStartReq = 40;
constexpr std::int32_t SAGameSyncScoreReq = 102;
constexpr std::int32_t PuzzleWorldSyncMsgReq = 201;
constexpr std::int32_t CustomRoomPlayerEnterReq = 401;
constexpr std::int32_t FriendApplyReq = 410;

constexpr std::int32_t Pong = -Ping;
constexpr std::int32_t NetTimeSyncResp = -NetTimeSyncReq;
constexpr std::int32_t TokenLoginResp = -TokenLoginReq;
constexpr std::int32_t MatchResp = -MatchReq;
constexpr std::int32_t MatchCancelResp = -MatchCancelReq;
constexpr std::int32_t PlayerExitResp = -PlayerExitReq;
constexpr std::int32_t GameRoomGetStatusResp = -GameRoomGetStatusReq;
constexpr std::int32_t PractiseStartResp = -PractiseStartReq;
constexpr std::int32_t SAGameSyncScoreResp = -SAGameSyncScoreReq;
constexpr std::int32_t PuzzleWorldSyncMsgResp = -PuzzleWorldSyncMsgReq;
constexpr std::int32_t CustomRoomPlayerEnterResp = -CustomRoomPlayerEnterReq;
constexpr std::int32_t FriendApplyResp = -FriendApplyReq; // the client has no handler for it

// Pushes, which answer no request.
constexpr std::int32_t MatchResultResp = -22;
constexpr std::int32_t PractiseGameOverResp = -31;
constexpr std::int32_t PvpGameOverResp = -32;
constexpr std::int32_t PvpGameStartResp = -101;
constexpr std::int32_t HeadBallSyncRoomInfoResp = -3001;
constexpr std::int32_t HeadBallSyncPosResp = -3007;
constexpr std::int32_t HeadBallSyncScoreResp = -3008;
constexpr std::int32_t HeadBallSyncActionResp = -3010;
constexpr std::int32_t HeadBallSyncTimeResp = -3011;

} // namespace Protocol::MessageId
