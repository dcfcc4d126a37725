#pragma once

#include "../FinishDrawing.h"
#include "Client/Client.h"
#include "Engine/Audio/Speaker.h"
#include "Engine/Drawing/Display.h"
#include "Support/Stage.h"

#include <benchmark/benchmark.h>

#include <ctime>

// A script is a test's stage with three operations: `Open` loads and starts its game, `Act` plays on for a while, and
// `Exit` returns to the host.
namespace Bench {

inline double MillisecondsOn(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

struct FrameCost {
    double wall, cpu; // milliseconds; the CPU time is the main thread's
    size_t drawCalls;
};

enum class Drawing { Off, On };

/// Runs a script in the whole client, and keeps what each frame cost. The script's own thinking is not counted.
template <class Script>
class Timed final : public Script {
public:
    explicit Timed(Drawing drawing) : m_Drawing(drawing)
    {
        Client::Start();
        this->Step(2);
        Script::Object("TestPanel").SetActive(false);
        this->Step();
    }

    std::vector<FrameCost> Loading()
    {
        m_Frames.clear();
        this->Open();
        return m_Frames;
    }

    std::vector<FrameCost> Playing(size_t frames)
    {
        this->Open();
        for (m_Frames.clear(); m_Frames.size() < frames;)
            this->Act();
        return m_Frames;
    }

private:
    void TestBody() override {}

    void RunFrame() override
    {
        const double wall = MillisecondsOn(CLOCK_MONOTONIC), cpu = MillisecondsOn(CLOCK_THREAD_CPUTIME_ID);
        Script::RunFrame();
        if (m_Drawing == Drawing::On)
            Engine::Display::Get().Present();
        m_Frames.push_back({MillisecondsOn(CLOCK_MONOTONIC) - wall, MillisecondsOn(CLOCK_THREAD_CPUTIME_ID) - cpu,
                            Engine::Display::Get().DrawCalls()});
        FinishDrawing();
    }

    Drawing m_Drawing;
    std::vector<FrameCost> m_Frames;
};

int LoadedPicturesAndSounds();
void ReportLoad(benchmark::State& state, const std::vector<FrameCost>& frames);
void ReportPlay(benchmark::State& state, const std::vector<FrameCost>& simulated, const std::vector<FrameCost>& drawn);

/// Adds `Load/<game ID>` and `Frame/<game ID>`.
template <class Script>
void AddGame(const std::string& gameId, size_t secondsOfPlay)
{
    const auto add = [](const std::string& name, auto run) {
        const auto withSound = [run](benchmark::State& state) {
            const auto speaker = Engine::Speaker::Open();
            for (auto _ : state)
                run(state);
        };
        benchmark::RegisterBenchmark(name.c_str(), withSound)
            ->UseManualTime()
            ->MeasureProcessCPUTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    };
    add("Load/" + gameId, [](benchmark::State& state) { ReportLoad(state, Timed<Script>(Drawing::On).Loading()); });
    add("Frame/" + gameId, [frames = secondsOfPlay * 60](benchmark::State& state) {
        const std::vector<FrameCost> simulated = Timed<Script>(Drawing::Off).Playing(frames);
        Timed<Script> drawn(Drawing::On);
        const int loadedBefore = LoadedPicturesAndSounds();
        ReportPlay(state, simulated, drawn.Playing(frames));
        drawn.Exit();
        drawn.StepSeconds(5); // sounds ring out
        state.counters["keptAfterExit"] = LoadedPicturesAndSounds() - loadedBefore;
    });
}

} // namespace Bench
