/*
 * Measures how long a program takes from its start to its first frame, and how much memory it
 * holds by then. `TimeToFirstFrame` runs it in a shell with a preloaded library that prints the
 * resident bytes at the first present and ends the process. The cases differ only in the command.
 */
#include "Engine/Os/Folders.h"
#include "Support/ScratchFolder.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <chrono>
#include <cstdio>

namespace Bench {
namespace {

/// One iteration starts the program and waits for its first frame.
void TimeToFirstFrame(benchmark::State& state, std::string_view program)
{
    // Made once, so later iterations find whatever the first one left in it.
    const Testing::ScratchFolder data;
    // Changing folder first lets the relative paths of library and program resolve.
    const std::string command =
        fmt::format("cd '{}' && LD_PRELOAD=./libfirst-frame.so exec ./{} --data-dir '{}' </dev/null 2>/dev/null",
                    Engine::ProgramFolder(), program, data / "");

    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        FILE* output = popen(command.c_str(), "r");
        double bytes = 0;
        // Blocks until the number arrives; a program that ends without printing one gives end of
        // file, and so the error.
        if (std::fscanf(output, "%lf", &bytes) != 1)
            state.SkipWithError("it showed no frame");
        else
            state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        // Comes before the `break`, so the process is also waited for after a failure.
        pclose(output);
        if (state.error_occurred())
            break;
        state.counters["residentMB"] = bytes / (1 << 20);
    }
}

void Launch(benchmark::State& state)
{
    TimeToFirstFrame(state, "brenko-client");
}

void BareLaunch(benchmark::State& state)
{
    TimeToFirstFrame(state, "bare-window");
}

/// A software driver wakes its shader compiler only for the first picture that is drawn.
void BarePictureLaunch(benchmark::State& state)
{
    TimeToFirstFrame(state, "bare-window --picture");
}

BENCHMARK(BarePictureLaunch)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(Launch)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BareLaunch)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Bench
