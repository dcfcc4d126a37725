/*
 * Carries a game from its start message to its settlement. Requests change a seat's score or
 * status and then call SettleIfOver, which plans Settle once nobody has to be waited for. Messages
 * pushed to a player without a connection are stored in the seat until Reconnect sends them.
 * Timers made by Schedule do nothing after settlement, so several may compete to settle a game and
 * the first one wins.
 */
#include "Server/Room.h"

#include "Engine/Core/Log.h"
#include "Protocol/MessageId.h"
#include "Server/After.h"

namespace Server {
namespace {

namespace Id = Protocol::MessageId;

constexpr int kCustomRoomSeconds = 180;

// The message types that OnDuelMessage accepts. The first two are relayed to the seats; a game
// over is kept as the sender's report.
constexpr int kRoundState = 1;
constexpr int kPlayerAction = 2;
constexpr int kGameOver = 3;
/// Far below the frame limit, so that nothing relayed can break the other seat's connection.
constexpr std::size_t kMaxRelaySize = 64 * 1024;

constexpr int kByScore = 1;
constexpr int kByRanking = 2;

} // namespace

Room::Room(asio::io_context& io, const Options& options, std::string number, const Game* game, int seed,
           const std::vector<Entrant>& entrants)
    : m_Io(io),
      m_Options(options),
      m_Number(std::move(number)),
      m_Game(game),
      m_Seed(seed),
      m_IsDuel(game && game->isDuel),
      m_Phase(entrants.size() == 1 ? Phase::Started : Phase::Formed)
{
    for (const Entrant& entrant : entrants)
        m_Seats.push_back({entrant, entrant.isStandIn ? Status::Finished : Status::Playing});
}

int Room::PlaySeconds() const
{
    // The command line's duration comes first, then the game's own, then the custom room's 180
    // seconds.
    return m_Options.duration.value_or(m_Game ? m_Game->playSeconds : kCustomRoomSeconds);
}

google::protobuf::RepeatedPtrField<Profile> Room::Players() const
{
    google::protobuf::RepeatedPtrField<Profile> players;
    for (const Seat& seat : m_Seats)
        *players.Add() = seat.profile;
    return players;
}

bool Room::IsPlaying(std::int64_t uid)
{
    // The phase matters because a duel can be settled by the report timer while one seat still has
    // the status Playing.
    return m_Phase != Phase::Settled && SeatOf(uid).status == Status::Playing;
}

bool Room::IsConnected(std::int64_t uid)
{
    return !SeatOf(uid).link.expired();
}

bool Room::IsExpectedBack(std::int64_t uid)
{
    return SeatOf(uid).isExpectedBack;
}

bool Room::OwesResult(std::int64_t uid)
{
    const Seat& seat = SeatOf(uid);
    // After settlement, a frame still in the missed list means that the player has yet to come
    // back for it.
    return seat.status == Status::Finished && (m_Phase != Phase::Settled || !seat.missed.empty());
}

void Room::AfterResult(std::int64_t uid, std::function<void()> action)
{
    if (m_Phase == Phase::Settled)
        return action();
    SeatOf(uid).afterResult = std::move(action);
}

Room::Seat& Room::SeatOf(std::int64_t uid)
{
    // An id of neither seat would yield the last one, so callers must pass only ids that belong
    // here. In a practice, front and back are the same seat.
    return m_Seats.front().profile.uid() == uid ? m_Seats.front() : m_Seats.back();
}

void Room::Schedule(Duration wait, std::function<void()> action)
{
    // The shared pointer keeps the room alive until the timer fires, which is what lets the
    // actions capture a plain this.
    After(m_Io, wait, [self = shared_from_this(), action] {
        if (self->m_Phase != Phase::Settled)
            action();
    });
}

void Room::Seat::Push(Bytes frame)
{
    if (const auto connection = link.lock())
        connection->Send(std::move(frame));
    else if (!isStandIn)
        missed.push_back(std::move(frame));
}

void Room::Push(std::int32_t id, const Protocol::Message& message)
{
    for (Seat& seat : m_Seats)
        seat.Push(Frame(id, message));
}

// Play

void Room::StartAfter(Duration wait)
{
    Schedule(wait, [this] { Start(); });
}

void Room::Start()
{
    protocol::PvpGameStartResp start;
    start.set_roomno(m_Number);
    start.set_gameduration(PlaySeconds());
    start.set_seed(m_Seed);
    for (const Seat& seat : m_Seats) {
        protocol::PvpGamePlayerDTO& player = *start.add_pvpgameplayerdtolist();
        player.set_uid(seat.profile.uid());
        // The entry has already been added, so the size is its own number: 1 for the first seat, 2
        // for the second.
        player.set_seatno(start.pvpgameplayerdtolist_size());
        player.set_friendstatus(seat.friendStatus);
        *player.mutable_playerbasedto() = seat.profile;
    }
    m_Phase = Phase::Started;
    m_Start = Frame(Id::PvpGameStartResp, start);
    Push(Id::PvpGameStartResp, start);
    // A player may have left before the start, when SettleIfOver does nothing, so the check is
    // made up for here.
    SettleIfOver();
}

void Room::SetScore(std::int64_t uid, int score)
{
    if (IsPlaying(uid))
        SeatOf(uid).score = score;
}

int Room::Finish(std::int64_t uid, int score)
{
    Seat& seat = SeatOf(uid);
    if (IsPlaying(uid)) {
        seat.score = score;
        // Left ends a duel at once, and without any reports this seat then loses to one that
        // stayed.
        seat.status = m_IsDuel ? Status::Left : Status::Finished; // a duel ends by its reports
        SettleIfOver();
    }
    return seat.score;
}

bool Room::OnDuelMessage(std::int64_t uid, const protocol::PuzzleWorldSyncMsgReq& request)
{
    // A device's clock reports the end once more, long after the settlement.
    if (m_Phase == Phase::Settled)
        return true;
    if (m_Phase != Phase::Started || (m_Game && !m_IsDuel) || request.jsonmsg().size() > kMaxRelaySize)
        return false;
    if (request.msgtype() != kRoundState && request.msgtype() != kPlayerAction && request.msgtype() != kGameOver)
        return false;

    // This is how a custom room learns its game, perhaps after the other seat has left.
    if (!std::exchange(m_IsDuel, true))
        SettleIfOver();
    if (request.msgtype() == kGameOver)
        return Report(SeatOf(uid), request.jsonmsg());
    Relay(request.msgtype(), request.jsonmsg());
    return true;
}

// Every move of a duel passes through here, so both seats, the sender's too, see them all in one order.
void Room::Relay(int type, const std::string& json)
{
    protocol::PuzzleWorldSyncMsgResp relay;
    relay.set_msgtype(type);
    relay.set_jsonmsg(json);
    Push(Id::PuzzleWorldSyncMsgResp, relay);
    if (type == kPlayerAction && m_Seats.back().isStandIn)
        TellStandIn(json);
}

void Room::TellStandIn(const std::string& action)
{
    if (!m_Duelist)
        m_Duelist.emplace(m_Seed);
    if (const std::optional<std::string> answer = m_Duelist->Hear(action)) {
        Relay(kPlayerAction, *answer);
    } else if (m_Duelist->IsToMove()) {
        Schedule(m_Options.standInThink, [this] {
            // Asked again because actions heard during the wait may have ended the turn, or an
            // earlier timer may have made the move.
            if (m_Duelist->IsToMove())
                Relay(kPlayerAction, m_Duelist->Move());
        });
    }
}

bool Room::Report(Seat& seat, const std::string& json)
{
    // A repeated report is accepted but ignored; the first one counts.
    if (seat.status != Status::Playing)
        return true;
    seat.report = DuelReport::Parse(json);
    if (!seat.report)
        return false;
    seat.status = Status::Finished;
    // If the other report comes in time, SettleIfOver plans an earlier settlement and this timer
    // finds the room settled.
    Schedule(m_Options.reportWait, [this] { Settle(); });
    SettleIfOver();
    return true;
}

// Coming and going

void Room::Disconnect(std::int64_t uid)
{
    Seat& seat = SeatOf(uid);
    seat.link.reset();
    seat.isExpectedBack |= IsPlaying(uid);
    // The number tells absences apart. With a wait of 10 seconds, a player lost at 0, back at 3
    // and lost again at 5 is not removed at 10, since the count is 2 by then, but at 15.
    After(m_Io, m_Options.reconnectWait, [self = shared_from_this(), uid, absence = ++seat.absences] {
        if (self->SeatOf(uid).absences == absence && !self->IsConnected(uid))
            self->Leave(uid);
    });
}

void Room::Reconnect(std::int64_t uid, Link& link, bool hasHadStart)
{
    Seat& seat = SeatOf(uid);
    seat.link = link.weak_from_this();
    seat.isExpectedBack = false;
    // The start goes out before everything else, unless it is among the missed frames, which would
    // send it twice.
    if (m_Start && !hasHadStart && std::ranges::count(seat.missed, *m_Start) == 0)
        link.Send(*m_Start);
    // The result joins the end of the list, after any moves that were missed. It also stays in the
    // seat, to be repeated at a later reconnection.
    if (seat.result && std::ranges::count(seat.missed, *seat.result) == 0)
        seat.missed.push_back(*seat.result);
    for (Bytes& frame : std::exchange(seat.missed, {}))
        link.Send(std::move(frame));
}

void Room::Leave(std::int64_t uid)
{
    Seat& seat = SeatOf(uid);
    seat.link.reset();
    seat.isExpectedBack = false;
    if (IsPlaying(uid)) {
        seat.status = Status::Left;
        SettleIfOver();
    }
}

// Settlement

void Room::SettleIfOver()
{
    const auto anyIs = [&](Status status) {
        return std::ranges::any_of(m_Seats, [&](const Seat& seat) { return seat.status == status; });
    };
    // When one player leaves a game of scores, the other plays on; in a duel, that ends it.
    const bool isOver = !anyIs(Status::Playing) || (m_IsDuel && anyIs(Status::Left));
    if (m_Phase != Phase::Started || !isOver)
        return;
    // Never at once: the answer to the request that ended the game goes out first.
    const bool standInPlaysOn = m_Seats.back().isStandIn && !m_IsDuel;
    Schedule(standInPlaysOn ? m_Options.standInFinish : Duration::zero(), [this] { Settle(); });
}

void Room::Settle()
{
    Engine::Log::Info("Room {} is settled", m_Number);
    // Set first, so that an action run below already finds the room settled, and other pending
    // timers do nothing.
    m_Phase = Phase::Settled;
    if (IsPractice())
        SettlePractice();
    else if (m_IsDuel)
        SettleDuel();
    else
        SettleScores();

    for (Seat& seat : m_Seats) {
        // The action is taken out of the seat before it runs, so it cannot run twice. It is
        // dropped if the player has no connection.
        if (const auto action = std::exchange(seat.afterResult, nullptr); action && !seat.link.expired())
            action();
    }
}

void Room::SettlePractice()
{
    protocol::PractiseGameOverResp result;
    result.set_roomno(m_Number);
    result.set_score(m_Seats[0].score);
    *result.mutable_playerawardlist() = PracticeAwards();
    // The seat keeps the frame for Reconnect, and Push gets a copy.
    m_Seats[0].Push(m_Seats[0].result.emplace(Frame(Id::PractiseGameOverResp, result)));
}

void Room::SettleScores()
{
    if (m_Seats[1].isStandIn)
        m_Seats[1].score = StandInScore();
    PushResults(kByScore, {m_Seats[0].score, m_Seats[1].score});
}

int Room::StandInScore() const
{
    // In a custom room, only the player's own score tells what is believable.
    const int rival = std::clamp(m_Seats[0].score, 4, 1'000'000);
    // Against a player's 900 in a custom room, the range is 450 to 1200. A score of 0 is raised to
    // 4 first, which gives 2 to 5.
    const int low = m_Game ? m_Game->lowScore : rival / 2;
    const int high = m_Game ? m_Game->highScore : rival * 4 / 3;
    std::mt19937 random(m_Seed);
    const int score = std::uniform_int_distribution(low, high)(random);
    // With a low end of 450, a draw of 987 becomes 980.
    return low < 100 ? score : score / 10 * 10; // games with large scores count in tens
}

void Room::SettleDuel()
{
    const auto& home = m_Seats[0].report;
    const auto& away = m_Seats[1].report;
    // Without any report, having stayed is the merit: if only the second seat left, this is 1
    // against 0.
    if (!home && !away)
        return PushResults(kByRanking, {m_Seats[0].status != Status::Left, m_Seats[1].status != Status::Left});

    // Each device has its own clock, so one of them may have seen a round more.
    const DuelReport& latest = home && (!away || home->remainingRounds <= away->remainingRounds) ? *home : *away;
    m_Seats[0].score = latest.hp[0];
    m_Seats[1].score = latest.hp[1];

    const std::array<int, 2> named{latest.winner == m_Seats[0].profile.uid(),
                                   latest.winner == m_Seats[1].profile.uid()};
    // The named winner counts only if both reports name the same one and it is exactly one of the
    // seats. Otherwise the hit points of the latest report decide, so 30 against 12 is a win for
    // the first seat.
    const bool agree = home && away && home->winner == away->winner && named[0] != named[1];
    PushResults(kByRanking, agree ? named : latest.hp);
}

void Room::PushResults(int settlementType, std::array<int, 2> merit)
{
    const std::array outcomes{Compare(merit[0], merit[1]), Compare(merit[1], merit[0])};
    protocol::PvpGameOverResp result;
    result.set_roomno(m_Number);
    result.set_settlementtype(settlementType);
    for (std::size_t i = 0; i < m_Seats.size(); ++i) {
        protocol::PlayerDTO& player = *result.add_playerdtolist();
        player.set_score(m_Seats[i].score);
        // Both seats get rank 1 when neither has lost.
        player.set_rankno(outcomes[i] == Outcome::Loss ? 2 : 1);
        player.set_status(static_cast<int>(m_Seats[i].status));
        *player.mutable_playerbasedto() = m_Seats[i].profile;
    }
    // The player list is shared, but outcome and awards are the receiver's own, so they are
    // overwritten and framed anew for each seat.
    for (std::size_t i = 0; i < m_Seats.size(); ++i) {
        result.set_playerresult(static_cast<int>(outcomes[i]));
        *result.mutable_playerawardlist() = AwardsFor(outcomes[i]);
        m_Seats[i].Push(m_Seats[i].result.emplace(Frame(Id::PvpGameOverResp, result)));
    }
}

} // namespace Server
