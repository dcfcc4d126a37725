/*
 * Times the swarm's movement without drawing, as components of a scene and as a plain loop over an
 * array, and also the cost of destroying it. `MakeMotes` is the common source: `SpawnMotes` turns
 * its result into objects, so both variants start from the same positions and velocities.
 */
#include "Swarm.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"

using namespace Engine;

namespace Bench {
namespace {

class Flier final : public Component {
public:
    Vec2 velocity{0};

private:
    void Tick() override
    {
        // Flies a copy and writes it back, since the position belongs to the object; only the
        // velocity is kept here.
        Vec2 position = Object().LocalPosition();
        Fly(position, velocity, Time::Delta());
        Object().SetLocalPosition({position, 0});
    }
};

void Swarm(benchmark::State& state)
{
    Runtime runtime;
    SpawnMotes(state);
    Measure(state, [&] { runtime.Frame(kFrame); });
}

void BareSwarm(benchmark::State& state)
{
    std::vector<Mote> motes = MakeMotes(state);
    // Makes the array's address known outside, so that `ClobberMemory` forces the compiler to
    // carry out the writes of each frame.
    benchmark::DoNotOptimize(motes.data());
    Measure(state, [&] {
        for (Mote& mote : motes)
            Fly(mote.position, mote.velocity, kFrame);
        benchmark::ClobberMemory();
    });
}

/// The frame in which the whole swarm is destroyed. Ten times as many should take about ten times as long.
void Destruction(benchmark::State& state)
{
    Runtime runtime;
    for (auto _ : state) {
        // Spawning and the calls to `Destroy` stay off the clock, which covers just the frame that
        // follows.
        state.PauseTiming();
        for (SceneObject* mote : SpawnMotes(state))
            Destroy(*mote);
        state.ResumeTiming();
        runtime.Frame(kFrame);
    }
}

BENCHMARK(Destruction)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Swarm)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BareSwarm)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace

std::vector<Mote> MakeMotes(const benchmark::State& state)
{
    // 1.5 units a second, or 2.5 pixels a frame.
    constexpr float kSpeed = 150 * kPixel;
    // Seeding anew on each call is what makes the motes repeat. The order of the draws below
    // matters as well.
    Random::Seed(1);
    std::vector<Mote> motes(state.range());
    for (Mote& mote : motes) {
        mote.position = {Random::Float(0, kField.x), Random::Float(0, kField.y)};
        mote.velocity = Rotated(Vec2(kSpeed, 0), Random::Float(0, 360));
    }
    return motes;
}

std::vector<SceneObject*> SpawnMotes(const benchmark::State& state)
{
    std::vector<SceneObject*> objects;
    for (const Mote& mote : MakeMotes(state)) {
        SceneObject& object = CreateObject("Mote");
        object.SetPosition({mote.position, 0});
        object.Add<Flier>().velocity = mote.velocity;
        objects.push_back(&object);
    }
    return objects;
}

} // namespace Bench
