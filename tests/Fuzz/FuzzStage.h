#pragma once

#include "Robustness/ClientStage.h"
#include "TovaldSDK/TCP/TCPUtils.h"

namespace Testing {

/// The client that a fuzzer feeds, one for all its inputs. Besides a crash and a sanitizer's report, these end the
/// program: an exception that reaches the engine, a text for the host that is no JSON, and what `Finish` checks.
class FuzzStage final : public ClientStage {
public:
    using Bytes = TovaldSDK::TCP::Bytes;

    /// Games without a scene, of the types that have no game yet or are slow to load.
    static constexpr const char* kBareGames[] = {"BARE_SOLO", "BARE_DUEL", "BARE_BALL", "BARE_STATES"};

    static FuzzStage& Get();

    /// The body that a sound server would send under that ID; empty for most.
    static Bytes SoundBody(int32_t id);
    /// Sends a message in a sound frame, and runs the frame that handles it.
    void Tell(int32_t id, const Bytes& body);
    /// Plays a sound server for the first `steps` of the road. Five reach the start of the game on any.
    void Serve(Road road, int steps = 5);
    /// In a few long frames.
    void Pass(double seconds);

    /// Returns to the host, which must hear of it once. Nothing may be left.
    void Finish();

private:
    FuzzStage();
    void TestBody() override {}
};

/// Those that are not empty.
std::vector<std::string> LinesOf(const uint8_t* data, size_t size);

} // namespace Testing
