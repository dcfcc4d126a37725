/*
 * Keeps one client alive through all the inputs of a fuzzer and plays the server's side for it.
 * `Serve` completes the connect and sends sound bodies through `Tell`, which frames a message,
 * hands it to `NoNetwork` and steps the client. `Finish` closes an input: it returns to the host,
 * checks that nothing is left, and resets what the next input could notice. A failed check aborts,
 * which libFuzzer reports as a crash.
 */
#include "Fuzz/FuzzStage.h"

#include "BrenkoGameSDK/FakeGames.h"
#include "BrenkoGameSDK/GameCtrl.h"
#include "Engine/Core/Random.h"
#include "Fuzz/NoNetwork.h"
#include "Protocol/Codec.h"
#include "Protocol/MessageId.h"
#include "Protocol/protocol.pb.h"

#include <fmt/core.h>
#include <google/protobuf/text_format.h>

#include <sstream>

using namespace BrenkoGameSDK;
using namespace Engine;
using namespace TovaldSDK::TCP;

namespace Testing {
namespace {

namespace Id = Protocol::MessageId;

// They are registered by address, so they have to live as long as the stage, which is never
// deleted.
FakeSolo solo;
FakeDuel duel;
FakeBall ball;

// Flushes before it aborts, because `abort` need not write out buffered text and the reason would
// be lost.
void Require(bool holds, std::string_view what)
{
    if (!holds) {
        fmt::print("The client has failed: {}\n", what);
        std::fflush(stdout);
        std::abort();
    }
}

// `text` is in protobuf's text format. A mistake in it ends the program instead of leaving a
// message half filled.
template <class Message>
Bytes Encoded(const std::string& text)
{
    Message message;
    Require(google::protobuf::TextFormat::ParseFromString(text, &message), text);
    return Protocol::Encode(message);
}

} // namespace

FuzzStage& FuzzStage::Get()
{
    static FuzzStage& stage = *new FuzzStage; // libFuzzer may exit from inside a frame
    return stage;
}

FuzzStage::FuzzStage()
{
    // Made-up bodies often fail to parse, and protobuf would log each failure.
    google::protobuf::SetLogHandler(nullptr);

    // The index is the game type, and `kBareGames` has the IDs in the same order, so the two lists
    // must change together. The duel serves types 1 and 3.
    ISmallGameBehaviour* const games[] = {&solo, &duel, &ball, &duel};
    auto& table = const_cast<Config&>(Platform().Config()).GameConfig;
    for (uint8_t type = 0; type < std::size(games); ++type) {
        GameCtrl::AddGame(kBareGames[type], games[type]);
        table.push_back({.GameNo = kBareGames[type], .GameType = type});
    }
}

Bytes FuzzStage::SoundBody(int32_t id)
{
    using namespace protocol;
    const auto players = [] { return "successWaitDuration: 1 playerList { uid: 1 } playerList { uid: 2 }"; };
    // The bodies must agree with each other: the login gives the client uid 1, which is then among
    // the players and has seat 1 at the start of a match. The duel refuses a start without a seat
    // for the player.
    static const std::map<int32_t, Bytes> bodies{
        {Id::TokenLoginResp, Encoded<TokenLoginResp>(R"(playerBaseDTO { uid: 1 nickName: "Ann" })")},
        {Id::MatchResp, Encoded<MatchResp>("maxMatchDuration: 2")},
        {Id::MatchResultResp, Encoded<MatchResultResp>(players())},
        {Id::CustomRoomPlayerEnterResp, Encoded<CustomRoomPlayerEnterResp>(players())},
        {Id::PractiseStartResp, Encoded<PractiseStartResp>(R"(roomNo: "R" gameDuration: 60)")},
        {Id::PvpGameStartResp, Encoded<PvpGameStartResp>(R"(roomNo: "R" gameDuration: 600 seed: 1
            pvpGamePlayerDTOList { uid: 1 seatNo: 1 } pvpGamePlayerDTOList { uid: 2 seatNo: 2 })")},
        {Id::PractiseGameOverResp,
         Encoded<PractiseGameOverResp>(R"(roomNo: "R" playerAwardList { currency: "coin" amount: "5" })")},
        {Id::PvpGameOverResp, Encoded<PvpGameOverResp>(R"(roomNo: "R" settlementType: 1 playerResult: 1
            playerDTOList { playerBaseDTO { uid: 1 } } playerDTOList { status: 3 playerBaseDTO { uid: 2 } })")},
        {Id::PuzzleWorldSyncMsgResp, Encoded<PuzzleWorldSyncMsgResp>(R"(msgType: 2 jsonMsg: "{}")")},
    };
    const auto found = bodies.find(id);
    return found == bodies.end() ? Bytes() : found->second;
}

void FuzzStage::Tell(int32_t id, const Bytes& body)
{
    NoNetwork::Tell(MakeFrame(TCPUtils::AddIndexToData(id, body)));
    Step();
}

void FuzzStage::Serve(Road road, int steps)
{
    static const std::map<Road, std::vector<int32_t>> roads{
        {Road::Practice, {Id::TokenLoginResp, Id::PractiseStartResp}},
        {Road::Match, {Id::TokenLoginResp, Id::MatchResp, Id::MatchResultResp, Id::PvpGameStartResp}},
        {Road::Room, {Id::TokenLoginResp, Id::CustomRoomPlayerEnterResp, Id::PvpGameStartResp}},
    };
    NoNetwork::Accept();
    Step();
    for (const int32_t id : roads.at(road)) {
        if (steps-- > 0)
            Tell(id, SoundBody(id));
    }
    // Only steps that are left over count here: on this road 2 steps send both messages and stop,
    // while 3 also wait for the time to pass.
    if (steps > 0 && road == Road::Practice)
        Pass(1.1);
}

void FuzzStage::Pass(double seconds)
{
    // The time is rounded up to whole frames: 0.6 seconds take three frames, or 0.75 seconds.
    constexpr double kLongFrame = 0.25;
    for (; seconds > 0; seconds -= kLongFrame)
        runtime.Frame(kLongFrame);
}

void FuzzStage::Finish()
{
    Pass(0.6); // a landscape game's return may be on its way
    // Counted after the pause, so that a return already on its way is not taken for the one asked
    // for below.
    const int returns = Returns();
    Platform().ReturnPlatform(false);
    Pass(1.25);

    const RuntimeStats left = Census();
    Require(Returns() == returns + 1, "the host is told once");
    Require(FrontPanel().empty() && Scenes::Current() == ExchangePlatform::kEmptyScene, "the screen is empty");
    Require(left.routines + left.tweens + left.bodies == 0, testing::PrintToString(left));

    // An input must give the same result alone as after thousands of others, or a failure could
    // not be repeated.
    solo.calls = duel.calls = ball.calls = {};
    Random::Seed(1);
}

std::vector<std::string> LinesOf(const uint8_t* data, size_t size)
{
    std::vector<std::string> lines;
    std::istringstream text(std::string(data, data + size));
    for (std::string line; std::getline(text, line);) {
        // Callers read `line[0]` without a check, so empty lines must not get through.
        if (!line.empty())
            lines.push_back(line);
    }
    return lines;
}

} // namespace Testing

/// The linker puts this in the place of `Engine::LogException`.
extern "C" void __wrap__ZN6Engine12LogExceptionERKNS_11SceneObjectE(const SceneObject& object)
{
    // Throws the exception being handled again to get at its text, so this may only be called from
    // inside a catch block.
    try {
        throw;
    } catch (const std::exception& exception) {
        // This is how the duel refuses a start that has no seat for the player.
        const bool isMeant = std::string_view(exception.what()).starts_with("玩家列表里没有这个ID");
        Testing::Require(isMeant, fmt::format("{}: {}", object.Path(), exception.what()));
    }
}
