/*
 * Lets the fuzzer's input play the server and the user. The input first chooses a road, a game and
 * how far a sound server leads the client along that road. Then it draws events one by one, such
 * as bytes, messages, cuts and clicks, and the client is stepped after each. `Finish` closes the
 * input with its checks.
 */
#include "Engine/UI/Button.h"
#include "Fuzz/FuzzStage.h"
#include "Fuzz/NoNetwork.h"
#include "Protocol/MessageId.h"

#include <fuzzer/FuzzedDataProvider.h>

using namespace Testing;

namespace {

namespace Id = Protocol::MessageId;

constexpr int32_t kIds[] = {Id::Connected,
                            Id::Pong,
                            Id::NetTimeSyncResp,
                            Id::TokenLoginResp,
                            Id::MatchResp,
                            Id::MatchCancelResp,
                            Id::MatchResultResp,
                            Id::PlayerExitResp,
                            Id::PractiseGameOverResp,
                            Id::PvpGameOverResp,
                            Id::GameRoomGetStatusResp,
                            Id::PractiseStartResp,
                            Id::PvpGameStartResp,
                            Id::SAGameSyncScoreResp,
                            Id::PuzzleWorldSyncMsgResp,
                            Id::CustomRoomPlayerEnterResp,
                            Id::HeadBallSyncRoomInfoResp,
                            Id::HeadBallSyncPosResp,
                            Id::HeadBallSyncScoreResp,
                            Id::HeadBallSyncActionResp,
                            Id::HeadBallSyncTimeResp};

// `ConsumeEnum` draws from 0 to `kMaxValue`, so the values must stay without gaps and a new last
// event must become `kMaxValue`.
enum class Event { RawBytes, Message, AlteredMessage, Wait, Cut, Accept, Foreground, Click, kMaxValue = Click };

std::string PickGame(FuzzedDataProvider& input)
{
    const uint8_t number = input.ConsumeIntegral<uint8_t>();
    // Each game of the table takes four of the 256 numbers, and the rest go to the bare games.
    // With ten games, 0 to 39 pick from the table, and 41 picks the bare game 41 % 4 = 1. From 64
    // games on, no number would be left for the bare ones.
    return number < 4 * GameTable().size() ? GameTable()[number / 4].id
                                           : FuzzStage::kBareGames[number % std::size(FuzzStage::kBareGames)];
}

void Happen(FuzzStage& stage, FuzzedDataProvider& input)
{
    const auto someBytes = [&] {
        const std::string text = input.ConsumeRandomLengthString();
        return FuzzStage::Bytes(text.begin(), text.end());
    };
    switch (const Event event = input.ConsumeEnum<Event>()) {
    case Event::RawBytes: return NoNetwork::Tell(someBytes());
    case Event::Message:
    case Event::AlteredMessage: {
        // Fields that follow a sound body replace its own, or add to its lists.
        const int32_t id = input.PickValueInArray(kIds);
        FuzzStage::Bytes body = event == Event::AlteredMessage ? stage.SoundBody(id) : FuzzStage::Bytes();
        std::ranges::copy(someBytes(), std::back_inserter(body));
        return stage.Tell(id, body);
    }
    case Event::Wait: return stage.Pass(0.6);
    case Event::Cut: return NoNetwork::Cut();
    case Event::Accept: return NoNetwork::Accept();
    case Event::Foreground: return stage.runtime.Post(Engine::AppEvent::Foreground);
    case Event::Click:
        // Without the check, `size() - 1` would wrap around when there is no button.
        if (const auto buttons = Engine::Scenes::FindAll<Engine::Button>(); !buttons.empty())
            stage.Click(buttons[input.ConsumeIntegralInRange<size_t>(0, buttons.size() - 1)]->Object());
    }
}

} // namespace

// The input picks a game and a point on a road to it. From there on it is what the server sends, as raw bytes or in
// sound frames, and what happens in between.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Limits the time that one input can take.
    constexpr int kMostEvents = 24;
    FuzzStage& stage = FuzzStage::Get();
    FuzzedDataProvider input(data, size);

    const Road road = input.PickValueInArray({Road::Practice, Road::Match, Road::Room});
    stage.Request(PickGame(input), road);
    // 0 only accepts the connection, and 5 goes all the way to the game.
    stage.Serve(road, input.ConsumeIntegralInRange(0, 5));
    for (int event = 0; event < kMostEvents && input.remaining_bytes() > 0; ++event) {
        Happen(stage, input);
        stage.Step();
    }
    stage.Finish();
    return 0;
}
