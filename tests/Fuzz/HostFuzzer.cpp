#include "BrenkoGameSDK/Network/MatchingCtrl.h"
#include "Fuzz/FuzzStage.h"

using namespace Testing;
using Mode = BrenkoGameSDK::MatchingCtrl::GameMode;

// Each line is a call of the host. To reach further, a digit and a record stand for the call that wraps them, and a
// line that begins with ">" has the server answer the request.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzStage& stage = FuzzStage::Get();
    BrenkoGameSDK::ExchangePlatform& platform = stage.Platform();
    platform.CallClient(stage.HostText(BrenkoGameSDK::FromHost::kLogin, "{}"));

    for (const std::string& line : LinesOf(data, size)) {
        const Mode mode = platform.MatchingCtrl().CurrentGameMode;
        if (line[0] == '>')
            stage.Serve(mode == Mode::Practice ? Road::Practice : mode == Mode::Room ? Road::Room : Road::Match);
        else if (line[0] >= '0' && line[0] <= '9')
            platform.CallClient(stage.HostText(line[0] - '0', line.substr(1)));
        else
            platform.CallClient(line);
        stage.Step();
    }
    stage.Finish();
    return 0;
}
