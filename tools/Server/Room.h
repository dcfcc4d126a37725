#pragma once

#include "Server/Games.h"
#include "Server/Link.h"
#include "Server/Options.h"
#include "Server/Profiles.h"
#include "Server/Settlement.h"
#include "Server/StandInDuelist.h"

#include <asio/io_context.hpp>

namespace Server {

/// One game from its forming to its settlement: a practice with one seat, or a contest of two.
/// The user ids passed to it are those of its seats.
class Room : public std::enable_shared_from_this<Room> {
public:
    struct Entrant {
        Profile profile;
        std::weak_ptr<Link> link;
        int friendStatus = 0; // as the other seat sees this one
        bool isStandIn = false;
    };

    /// A custom room has no `game`, since its request names none. A stand-in takes the second seat.
    Room(asio::io_context& io, const Options& options, std::string number, const Game* game, int seed,
         const std::vector<Entrant>& entrants);

    const std::string& Number() const { return m_Number; }
    int PlaySeconds() const;
    google::protobuf::RepeatedPtrField<Profile> Players() const;
    /// Has neither finished nor left a game that is still on.
    bool IsPlaying(std::int64_t uid);
    bool IsConnected(std::int64_t uid);
    /// Lost the connection in mid-play, a short while ago.
    bool IsExpectedBack(std::int64_t uid);
    /// Has finished, and has not been sent the result yet.
    bool OwesResult(std::int64_t uid);
    /// Runs `action` once the game is settled, unless the player is gone by then.
    void AfterResult(std::int64_t uid, std::function<void()> action);

    /// For a contest. A practice is under way from the first.
    void StartAfter(Duration wait);
    void Push(std::int32_t id, const Protocol::Message& message);

    void SetScore(std::int64_t uid, int score);
    /// Returns the score that counts, which is the first that the player finished with.
    int Finish(std::int64_t uid, int score);
    /// False when the request has no place here.
    bool OnDuelMessage(std::int64_t uid, const protocol::PuzzleWorldSyncMsgReq& request);

    /// Keeps the seat for a while, and what is pushed to it for good.
    void Disconnect(std::int64_t uid);
    /// Sends what was missed. The start and the result may have gone into a dead connection, so they are repeated.
    void Reconnect(std::int64_t uid, Link& link, bool hasHadStart);
    void Leave(std::int64_t uid);

private:
    enum class Phase { Formed, Started, Settled };
    /// The values of `PlayerDTO.status`.
    enum class Status { Playing = 1, Finished = 2, Left = 3 };

    struct Seat : Entrant {
        Status status = Status::Playing;
        int score = 0;
        int absences = 0;
        bool isExpectedBack = false;
        std::vector<Bytes> missed;
        std::optional<Bytes> result;
        std::optional<DuelReport> report;
        std::function<void()> afterResult;

        void Push(Bytes frame);
    };

    Seat& SeatOf(std::int64_t uid);
    bool IsPractice() const { return m_Seats.size() == 1; }
    /// Runs `action` after `wait`, unless the game has been settled by then.
    void Schedule(Duration wait, std::function<void()> action);

    void Start();
    void Relay(int type, const std::string& json);
    void TellStandIn(const std::string& action);
    bool Report(Seat& seat, const std::string& json);

    void SettleIfOver();
    void Settle();
    void SettlePractice();
    void SettleScores();
    void SettleDuel();
    int StandInScore() const;
    /// The seat with more `merit` wins.
    void PushResults(int settlementType, std::array<int, 2> merit);

    asio::io_context& m_Io;
    const Options& m_Options;
    std::string m_Number;
    const Game* m_Game;
    int m_Seed;
    std::vector<Seat> m_Seats;
    bool m_IsDuel;
    Phase m_Phase;
    std::optional<Bytes> m_Start;
    std::optional<StandInDuelist> m_Duelist;
};

} // namespace Server
