#pragma once

#include "Server/Room.h"

#include <map>
#include <set>

namespace Server {

/// Knows the players, answers their requests and puts them into rooms.
class Lobby final : public Link::Listener {
public:
    Lobby(asio::io_context& io, const Options& options, std::string imageUrl);

    void OnMessage(Link& link, std::int32_t id, ByteView body) override;
    void OnClosed(Link& link) override;

private:
    /// What two players must share to be paired: a game, or else a custom room's number.
    struct Wish {
        const Game* game = nullptr;
        std::string customRoom;

        bool operator==(const Wish&) const = default;
    };

    struct Player {
        Profile profile;
        Link* link = nullptr;       // while logged in
        Wish wish;                  // the last
        int wishCount = 0;          // tells one wait from the next
        std::shared_ptr<Room> room; // until the next wish, since its result may still have to be fetched
        std::set<std::int64_t> friendRequests;

        std::int64_t Uid() const { return profile.uid(); }
    };

    template <class Request>
    void Answer(Link& link, std::int32_t id, ByteView body, void (Lobby::*handler)(Link&, const Request&));

    void OnPing(Link& link, const protocol::Ping& request);
    void OnTimeSync(Link& link, const protocol::NetTimeSyncReq& request);
    void OnLogin(Link& link, const protocol::TokenLoginReq& request);
    void OnPractice(Link& link, const protocol::PractiseStartReq& request);
    void OnMatch(Link& link, const protocol::MatchReq& request);
    void OnCancel(Link& link, const protocol::MatchCancelReq& request);
    void OnCustomRoom(Link& link, const protocol::CustomRoomPlayerEnterReq& request);
    void OnRoomStatus(Link& link, const protocol::GameRoomGetStatusReq& request);
    void OnScore(Link& link, const protocol::SAGameSyncScoreReq& request);
    void OnExit(Link& link, const protocol::PlayerExitReq& request);
    void OnRelay(Link& link, const protocol::PuzzleWorldSyncMsgReq& request);
    void OnFriend(Link& link, const protocol::FriendApplyReq& request);

    /// Both refuse the request when there is none.
    Player& PlayerOf(const Link& link);
    Room& RoomOf(const Link& link);

    void LogOut(const Link& link);
    /// Takes the player out of the queue and the last room.
    void Release(Player& player);
    void Enqueue(Player& player, const Wish& wish);
    /// Without a `second`, against a stand-in.
    void FormContest(Player& first, Player* second);
    std::shared_ptr<Room> NewRoom(const Game* game, const std::vector<Room::Entrant>& entrants);
    protocol::CustomRoomPlayerEnterResp CustomRoomReply(const Room& room) const;
    static Room::Entrant EntrantOf(const Player& player, const Player* opponent);

    asio::io_context& m_Io;
    const Options& m_Options;
    Profiles m_Profiles;
    std::mt19937 m_Random;
    std::map<std::string, Player> m_Players; // by token; never erased
    std::map<const Link*, Player*> m_LoggedIn;
    std::vector<Player*> m_Queue;
    int m_LastRoomNumber = 1000;
};

} // namespace Server
