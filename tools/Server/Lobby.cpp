/*
 * Handles the clients' requests: login, the search for an opponent, and the messages of a running
 * game, which go to the player's room. OnMessage picks a handler by id, and Answer parses the
 * body, calls the handler and turns a Refusal into an error reply. Players are kept by token and
 * outlast their connections, while m_LoggedIn leads from a link to its player. Enqueue,
 * FormContest and NewRoom lead from a wish to a room, and Release takes a player out of queue and
 * room. There are no locks, so everything must run on the server's one thread.
 */
#include "Server/Lobby.h"

#include "Engine/Core/Log.h"
#include "Protocol/MessageId.h"
#include "Server/After.h"

namespace Server {
namespace {

namespace Id = Protocol::MessageId;
namespace Log = Engine::Log;
using namespace protocol;

/// Thrown by a handler, before it has changed anything, to answer with an error code and this text.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

const Game& KnownGame(const std::string& id)
{
    const Game* game = FindGame(id);
    if (!game)
        throw Refusal("This game is not available.");
    return *game;
}

// Rounds up, so that a client is not told less than the real wait: 1.5 seconds give 2, and
// PanelSeconds makes that 3.
int WholeSeconds(Duration duration)
{
    return static_cast<int>(std::chrono::ceil<std::chrono::seconds>(duration).count());
}

/// One second more than the wait, so that it is the start that closes the matching panel.
int PanelSeconds(Duration reveal)
{
    return WholeSeconds(reveal) + 1;
}

} // namespace

Lobby::Lobby(asio::io_context& io, const Options& options, std::string imageUrl)
    : m_Io(io),
      m_Options(options),
      m_Profiles(std::move(imageUrl)),
      m_Random(options.seed ? *options.seed : std::random_device()())
{}

void Lobby::OnMessage(Link& link, std::int32_t id, ByteView body)
{
    switch (id) {
    case Id::Ping: return Answer(link, id, body, &Lobby::OnPing);
    case Id::NetTimeSyncReq: return Answer(link, id, body, &Lobby::OnTimeSync);
    case Id::TokenLoginReq: return Answer(link, id, body, &Lobby::OnLogin);
    case Id::PractiseStartReq: return Answer(link, id, body, &Lobby::OnPractice);
    case Id::MatchReq: return Answer(link, id, body, &Lobby::OnMatch);
    case Id::MatchCancelReq: return Answer(link, id, body, &Lobby::OnCancel);
    case Id::CustomRoomPlayerEnterReq: return Answer(link, id, body, &Lobby::OnCustomRoom);
    case Id::GameRoomGetStatusReq: return Answer(link, id, body, &Lobby::OnRoomStatus);
    case Id::SAGameSyncScoreReq: return Answer(link, id, body, &Lobby::OnScore);
    case Id::PlayerExitReq: return Answer(link, id, body, &Lobby::OnExit);
    case Id::PuzzleWorldSyncMsgReq: return Answer(link, id, body, &Lobby::OnRelay);
    case Id::FriendApplyReq: return Answer(link, id, body, &Lobby::OnFriend);
    // Closing makes the link's read fail, which leads to OnClosed and so to the logout.
    default: Log::Warning("Closing a connection that sent the unknown message {}", id); link.Close();
    }
}

// The request type is deduced from the handler, so each case above names only the id and the
// method.
template <class Request>
void Lobby::Answer(Link& link, std::int32_t id, ByteView body, void (Lobby::*handler)(Link&, const Request&))
{
    try {
        Request request;
        if (!Protocol::Parse(body, request))
            throw Refusal("The server could not read the request.");
        (this->*handler)(link, request);
    } catch (const Refusal& refusal) {
        Log::Warning("Refusing message {}: {}", id, refusal.what());
        MatchCancelResp reply; // only `code` and `msg`, which every reply has under the same numbers
        reply.set_code(1);
        reply.set_msg(refusal.what());
        // An error goes out under the negated id of the request, so a request with id 12 would be
        // refused with -12.
        link.Send(Frame(-id, reply));
    }
}

Lobby::Player& Lobby::PlayerOf(const Link& link)
{
    const auto found = m_LoggedIn.find(&link);
    if (found == m_LoggedIn.end())
        throw Refusal("Please log in first.");
    return *found->second;
}

// The room belongs to the player's shared pointer, so the reference must not be used after
// Release.
Room& Lobby::RoomOf(const Link& link)
{
    const auto& room = PlayerOf(link).room;
    if (!room)
        throw Refusal("This game is over.");
    return *room;
}

// The connection

void Lobby::OnPing(Link& link, const Ping& request)
{
    Pong reply;
    // The client's own time goes back unchanged, so that it can compare it with its clock.
    reply.set_time(request.time());
    link.Send(Frame(Id::Pong, reply));
}

void Lobby::OnTimeSync(Link& link, const NetTimeSyncReq& request)
{
    NetTimeSyncResp reply;
    reply.set_servertimestamp(TovaldSDK::TCP::TCPUtils::GetUTC_TimeStampFromDateTime(std::chrono::system_clock::now()));
    reply.set_clienttimestamp(request.clienttimestamp());
    link.Send(Frame(Id::NetTimeSyncResp, reply));
}

void Lobby::OnLogin(Link& link, const TokenLoginReq& request)
{
    if (request.token().empty())
        throw Refusal("You need a token to log in.");
    // The same link may log in again with another token. Its former player must not go on pointing
    // to it.
    LogOut(link);

    // An unknown token creates a player here. m_LoggedIn and m_Queue keep pointers to players, so
    // the entries of m_Players must not move.
    Player& player = m_Players[request.token()];
    if (!player.profile.has_uid())
        player.profile = m_Profiles.NewPlayer();
    if (Link* earlier = player.link) {
        // The logout has to come before the new link is stored. When the earlier link later
        // reports OnClosed, it is no longer in m_LoggedIn, so that call cannot log out the new
        // connection.
        LogOut(*earlier);
        earlier->Close();
    }
    player.link = &link;
    m_LoggedIn[&link] = &player;
    Log::Info("{} logs in", player.profile.nickname());

    TokenLoginResp reply;
    *reply.mutable_playerbasedto() = player.profile;
    link.Send(Frame(Id::TokenLoginResp, reply));
}

void Lobby::OnClosed(Link& link)
{
    LogOut(link);
}

void Lobby::LogOut(const Link& link)
{
    // Looks up and removes in one step. A link that is not logged in gives an empty entry, so a
    // second logout does nothing.
    const auto entry = m_LoggedIn.extract(&link);
    if (!entry)
        return;
    Player& player = *entry.mapped();
    player.link = nullptr;
    // EntrantOf uses the player's link without a check, so nobody without one may stay in the
    // queue. The room is kept, which lets the player come back to it after a new login.
    std::erase(m_Queue, &player);
    if (player.room)
        player.room->Disconnect(player.Uid());
}

// Finding a game

void Lobby::OnPractice(Link& link, const PractiseStartReq& request)
{
    Player& player = PlayerOf(link);
    const Game& game = KnownGame(request.gameno());
    if (game.isDuel)
        throw Refusal("This game takes two players and has no practice. Start a match instead.");
    // Comes after the checks, because a refused request must leave the player's present room
    // alone.
    Release(player);
    player.wish = {&game};
    player.room = NewRoom(&game, {EntrantOf(player, nullptr)});

    PractiseStartResp reply;
    reply.set_roomno(player.room->Number());
    reply.set_gameduration(player.room->PlaySeconds());
    link.Send(Frame(Id::PractiseStartResp, reply));
}

void Lobby::OnMatch(Link& link, const MatchReq& request)
{
    Player& player = PlayerOf(link);
    const Game& game = KnownGame(request.gameno());

    MatchResp reply;
    reply.set_maxmatchduration(WholeSeconds(m_Options.matchLimit));
    *reply.mutable_playerawardlist() = AwardsFor(Outcome::Win);
    // Sent before Enqueue, which may find a waiting rival at once and push the match result. The
    // client must get this reply first.
    link.Send(Frame(Id::MatchResp, reply));
    Enqueue(player, {&game});
}

void Lobby::OnCancel(Link& link, const MatchCancelReq& /*request*/)
{
    // The player can press the button before the login has gone out.
    if (m_LoggedIn.contains(&link)) {
        Player& player = PlayerOf(link);
        // Logging out disconnects the player from the room, so one who has logged in anew but not
        // rejoined can still cancel, and thereby leaves it.
        if (player.room && player.room->IsPlaying(player.Uid()) && player.room->IsConnected(player.Uid()))
            throw Refusal("Your opponent has already been found.");
        Release(player);
    }
    // Someone who is not logged in gets this reply too, as there is nothing to cancel.
    link.Send(Frame(Id::MatchCancelResp, MatchCancelResp()));
}

void Lobby::OnCustomRoom(Link& link, const CustomRoomPlayerEnterReq& request)
{
    Player& player = PlayerOf(link);
    if (request.customroomno().empty())
        throw Refusal("You need a room number to enter a room.");

    const Wish wish{.customRoom = request.customroomno()};
    // After a reconnect a client asks for its room again, not for the room's status.
    const std::shared_ptr<Room> room = player.wish == wish ? player.room : nullptr;
    if (room && room->IsExpectedBack(player.Uid())) {
        // Goes out before Reconnect, so that the client knows its room before anything that
        // follows from rejoining.
        link.Send(Frame(Id::CustomRoomPlayerEnterResp, CustomRoomReply(*room)));
        room->Reconnect(player.Uid(), link, /*hasHadStart=*/false);
    } else if (room && room->OwesResult(player.Uid())) {
        // A client that waits for its result asks just as one that wants another game does. This order serves both:
        // the first ignores a start after its result, and the second the result of a room that it is not in.
        room->Reconnect(player.Uid(), link, /*hasHadStart=*/true);
        // The action runs later, so it holds its own copy of the wish. The reference to the player
        // lasts because nothing here removes players.
        room->AfterResult(player.Uid(), [this, &player, wish] { Enqueue(player, wish); });
    } else {
        Enqueue(player, wish);
    }
}

void Lobby::Release(Player& player)
{
    std::erase(m_Queue, &player);
    // Cleared before Leave is called, so the player no longer has the room while Leave runs. The
    // local pointer keeps the room alive until it returns.
    if (const auto room = std::exchange(player.room, nullptr))
        room->Leave(player.Uid());
}

void Lobby::Enqueue(Player& player, const Wish& wish)
{
    // Also takes the player out of the queue, without which the search below could find the player
    // as their own rival.
    Release(player);
    player.wish = wish;
    // New players join at the end, so the one who has waited longest for the same wish is found
    // first.
    const auto rival = std::ranges::find(m_Queue, wish, &Player::wish);
    if (rival != m_Queue.end())
        return FormContest(**rival, &player);

    m_Queue.push_back(&player);
    // The timer cannot be cancelled, so it remembers which wish it belongs to. If a player cancels
    // wish 1 and makes wish 2, the first timer finds 2 instead of 1 and does nothing. The search
    // in the queue covers a player who has found a rival or left since.
    After(m_Io, m_Options.standInWait, [this, &player, count = ++player.wishCount] {
        if (player.wishCount == count && std::ranges::count(m_Queue, &player))
            FormContest(player, nullptr);
    });
}

void Lobby::FormContest(Player& first, Player* second)
{
    std::erase(m_Queue, &first);
    const Room::Entrant opponent =
        second ? EntrantOf(*second, &first)
               : Room::Entrant{.profile = m_Profiles.NewStandIn(first.profile, m_Random), .isStandIn = true};
    const auto room = NewRoom(first.wish.game, {EntrantOf(first, second), opponent});
    first.room = room;
    if (second)
        second->room = room;

    // A wish without a game is for a custom room, which is announced with a different message and
    // has its own delay. Either way the announcement is pushed before the start is scheduled.
    if (first.wish.game) {
        MatchResultResp result;
        result.set_roomno(room->Number());
        result.set_successwaitduration(PanelSeconds(m_Options.matchReveal));
        *result.mutable_playerlist() = room->Players();
        room->Push(Id::MatchResultResp, result);
        room->StartAfter(m_Options.matchReveal);
    } else {
        room->Push(Id::CustomRoomPlayerEnterResp, CustomRoomReply(*room));
        room->StartAfter(m_Options.roomReveal);
    }
}

std::shared_ptr<Room> Lobby::NewRoom(const Game* game, const std::vector<Room::Entrant>& entrants)
{
    constexpr int kSeedLimit = 9'999'999;
    // A fixed seed is given to every room. Otherwise the result lies between 0 and 9,999,998. The
    // generator advances in both cases, as the argument is evaluated regardless.
    const int seed = m_Options.seed.value_or(m_Random() % kSeedLimit);
    // The room number is raised inside this call, so the line has to stay ahead of the next one,
    // which uses the number.
    Log::Info("Room {} opens for {}, seed {}", ++m_LastRoomNumber, game ? game->id : "a custom game", seed);
    return std::make_shared<Room>(m_Io, m_Options, std::to_string(m_LastRoomNumber), game, seed, entrants);
}

CustomRoomPlayerEnterResp Lobby::CustomRoomReply(const Room& room) const
{
    CustomRoomPlayerEnterResp reply;
    reply.set_roomno(room.Number());
    reply.set_successwaitduration(PanelSeconds(m_Options.roomReveal));
    *reply.mutable_playerlist() = room.Players();
    *reply.mutable_playerawardlist() = AwardsFor(Outcome::Win);
    return reply;
}

// The status describes the player as the opponent sees them. If A has asked B and B has not asked
// back, A's entrant says RequestReceived and B's says RequestSent. Requests from both sides make
// Friends. Without an opponent it stays Strangers. The player must have a link.
Room::Entrant Lobby::EntrantOf(const Player& player, const Player* opponent)
{
    enum FriendStatus { Strangers = 0, Friends = 1, RequestSent = 2, RequestReceived = 3 };
    Room::Entrant entrant{player.profile, player.link->weak_from_this(), Strangers};
    const bool asks = opponent && player.friendRequests.contains(opponent->Uid());
    if (opponent && opponent->friendRequests.contains(player.Uid()))
        entrant.friendStatus = asks ? Friends : RequestSent;
    else if (asks)
        entrant.friendStatus = RequestReceived;
    return entrant;
}

// In a game

void Lobby::OnRoomStatus(Link& link, const GameRoomGetStatusReq& request)
{
    Room& room = RoomOf(link);
    // A client learns the number only with the start.
    if (!request.roomno().empty() && request.roomno() != room.Number())
        throw Refusal("This game is over.");
    link.Send(Frame(Id::GameRoomGetStatusResp, GameRoomGetStatusResp()));
    // A room number in the request therefore proves that the client has had the start.
    room.Reconnect(PlayerOf(link).Uid(), link, /*hasHadStart=*/!request.roomno().empty());
}

void Lobby::OnScore(Link& link, const SAGameSyncScoreReq& request)
{
    RoomOf(link).SetScore(PlayerOf(link).Uid(), request.score());
    link.Send(Frame(Id::SAGameSyncScoreResp, SAGameSyncScoreResp()));
}

void Lobby::OnExit(Link& link, const PlayerExitReq& request)
{
    PlayerExitResp reply;
    // The reply carries the score that Finish returns, which need not be the one requested.
    reply.set_score(RoomOf(link).Finish(PlayerOf(link).Uid(), request.score()));
    link.Send(Frame(Id::PlayerExitResp, reply));
}

void Lobby::OnRelay(Link& link, const PuzzleWorldSyncMsgReq& request)
{
    // A message that is accepted gets no reply from here.
    if (!RoomOf(link).OnDuelMessage(PlayerOf(link).Uid(), request))
        throw Refusal("This message does not belong to a running duel.");
}

void Lobby::OnFriend(Link& link, const FriendApplyReq& request)
{
    // Noted only with the player who asks. EntrantOf reads it when a room is formed, so the
    // entrants of a present room do not change.
    PlayerOf(link).friendRequests.insert(request.uid());
    link.Send(Frame(Id::FriendApplyResp, FriendApplyResp()));
}

} // namespace Server
