#include "../Engine/Swarm.h"
#include "Engine/Core/Random.h"
#include "Engine/Drawing/Display.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Common/VirusPlayerData.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Flow/KillVirusCtrl.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Flow/VirusGameMrg.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Pickups/ScenePropMrg.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Register.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Ship/VirusPlayer.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/VirusTool.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Waves/VirusMrg.h"
#include "Tool/Components.h"

using namespace Engine;
using namespace KillVirus;

namespace Bench {
namespace {

constexpr int kLanes = 10;
constexpr int kWarmUpFrames = 600; // until the pools have stopped growing
constexpr int kFrames = 600;

/// The first level without its waves, and with a ship that cannot die.
void OpenArena(Runtime& runtime)
{
    Tool::RegisterComponents();
    Register();
    Random::Seed(1);
    KillVirusCtrl::Instance().OnStart({.time = 3600});
    runtime.Frame(kFrame);

    VirusGameMrg& game = VirusGameMrg::Instance();
    game.StartGame(1);
    while (game.State() != VirusGameState::GamePlay)
        runtime.Frame(kFrame);
    game.Spawner().StopAllRoutines();
    game.VirusPlayer()->Invincible = true;
    VirusPlayerDataAdapter::AddShootNum(kLanes - VirusPlayerDataAdapter::GetShootNum());
}

/// Replaces the viruses that were shot with ones of any kind, and takes away those that were bred.
void HoldPopulation(size_t count)
{
    using namespace VirusTool;
    VirusMrg& spawner = VirusMrg::Instance();
    const auto alive = spawner.LiveViruses();
    for (size_t i = count; i < alive.size(); ++i)
        alive[i]->Death(false, false, false, false);

    for (size_t i = alive.size(); i < count; ++i) {
        const VirusName kind{Random::Int(1, static_cast<int>(VirusName::DartVirus) + 1)};
        const ColorLevel color{Random::Int(0, kColorLevels)};
        const SplitLevel split = Random::Int(0, 4) == 0 ? SplitLevel::Level2 : SplitLevel::Level1;
        const Vec3 position{Random::Float(LeftX, RightX), Random::Float(BottomY, TopY), 0};
        const Vec3 direction = Rotated(kUp, Random::Float(0, 360));
        spawner.SpawnVirus(kind, {color, GetVirusHealthByColorLevel(kind, 1, color), 3, direction, split}, position,
                           true);
    }
}

/// Simulates a crowded level. Only the last frame is drawn, to count its calls.
void Shooter(benchmark::State& state)
{
    Runtime runtime({.windowSize = kWindow});
    OpenArena(runtime);
    const auto frame = [&] {
        HoldPopulation(state.range(0));
        ScenePropMrg::Instance().RemoveAll(); // a pickup would change the fire, or the size of every virus
        runtime.Frame(kFrame);
    };
    for (int i = 0; i < kWarmUpFrames; ++i)
        frame();

    const size_t objects = runtime.Stats().objects;
    Measure(state, frame);
    state.counters["newObjects"] = static_cast<double>(runtime.Stats().objects) - objects;
    Display::Get().Present();
    state.counters["drawCalls"] = static_cast<double>(runtime.Stats().drawCalls);
}

/// One smallest dart virus left alone, whose volleys fill the field. The frames measured come after 90 seconds.
void DartField(benchmark::State& state)
{
    constexpr int kUnattendedFrames = 90 * 60;
    Runtime runtime({.windowSize = kWindow});
    OpenArena(runtime);
    VirusGameMrg::Instance().VirusPlayer()->SetPlayerState(/*isShoot=*/false, /*isControl=*/false);
    VirusMrg& spawner = VirusMrg::Instance();
    const int health = VirusTool::GetVirusHealthByColorLevel(VirusName::DartVirus, 1, ColorLevel::Level0);
    spawner.SpawnVirus(VirusName::DartVirus, {ColorLevel::Level0, health, 3, Rotated(kUp, 150), SplitLevel::Level1},
                       {0, 4, 0}, true);

    size_t peak = 0;
    const auto frame = [&] {
        runtime.Frame(kFrame);
        peak = std::max(peak, spawner.LiveCount());
    };
    for (int i = 0; i < kUnattendedFrames; ++i)
        frame();
    Measure(state, frame);
    state.counters["peakAlive"] = static_cast<double>(peak);
}

BENCHMARK(Shooter)->Arg(300)->Arg(600)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(DartField)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Bench
