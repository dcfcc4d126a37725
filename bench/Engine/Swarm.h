#pragma once

#include "Engine/Runtime.h"
#include "Engine/Scene/SceneObject.h"

#include <benchmark/benchmark.h>

// The swarm that each case runs twice, through the engine and bare. One iteration is one frame.
namespace Bench {

using Engine::Vec2;

inline constexpr float kFrame = 1.0f / 60;
/// A world unit is 100 pixels.
inline constexpr float kPixel = 0.01f;
inline constexpr Vec2 kWindow{540, 960};
/// It has its lower left corner at the origin.
inline constexpr Vec2 kField = kWindow * kPixel;

/// Moves `position` on, and turns `velocity` round at the edges of the field.
inline void Fly(Vec2& position, Vec2& velocity, float seconds)
{
    position += velocity * seconds;
    if (position.x < 0 || position.x > kField.x)
        velocity.x = -velocity.x;
    if (position.y < 0 || position.y > kField.y)
        velocity.y = -velocity.y;
}

struct Mote {
    Vec2 position, velocity;
};

/// The same ones every time, as many as the case's argument says.
std::vector<Mote> MakeMotes(const benchmark::State& state);

/// Those motes as objects of the scene, each flown by a component of its own.
std::vector<Engine::SceneObject*> SpawnMotes(const benchmark::State& state);

/// Times `frame`, after the first frames, in which components start and buffers grow.
template <class Frame>
void Measure(benchmark::State& state, Frame frame)
{
    constexpr int kWarmUpFrames = 10;
    for (int i = 0; i < kWarmUpFrames; ++i)
        frame();
    for (auto _ : state)
        frame();
}

} // namespace Bench
