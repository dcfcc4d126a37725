#include "Fuzz/FuzzStage.h"
#include "Protocol/Codec.h"
#include "Protocol/MessageId.h"
#include "Protocol/protocol.pb.h"

using namespace Testing;

namespace {

namespace Id = Protocol::MessageId;

void Relay(FuzzStage& stage, const std::string& text)
{
    protocol::PuzzleWorldSyncMsgResp relay;
    relay.set_msgtype(2);
    relay.set_jsonmsg(text);
    stage.Tell(Id::PuzzleWorldSyncMsgResp, Protocol::Encode(relay));
}

} // namespace

// Each line is a text that is relayed in a running duel. To reach further, a line that begins with "[" stands for a
// whole round with that chain, and one that begins with "." for a pause.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A new start begins a new match, in much less time than a new flow.
    constexpr int kMatchesPerFlow = 50;
    static int matches = 0;
    FuzzStage& stage = FuzzStage::Get();
    if (matches++ % kMatchesPerFlow == 0) {
        stage.Request("ZARQUAD", Road::Match);
        stage.Serve(Road::Match);
    } else {
        stage.Tell(Id::PvpGameStartResp, stage.SoundBody(Id::PvpGameStartResp));
    }

    for (const std::string& line : LinesOf(data, size)) {
        if (line[0] == '[') {
            Relay(stage, R"({"Faction":0,"EventType":1})");
            Relay(stage, R"({"Faction":1,"EventType":1})");
            Relay(stage, R"({"SelectedActors":)" + line + R"(,"EventType":2})");
        }
        line[0] == '[' || line[0] == '.' ? stage.Pass(2) : Relay(stage, line);
    }
    stage.Pass(0.5);
    if (matches % kMatchesPerFlow == 0)
        stage.Finish();
    return 0;
}
