/*
 * Condenses the frame costs that `Timed` collects into the figures of the `Load` and `Frame`
 * cases. Costs come in milliseconds, while `SetIterationTime` takes seconds, hence the divisions
 * by 1e3.
 */
#include "Play.h"

#include "Engine/Content/Library.h"

#include <algorithm>
#include <numeric>
#include <span>

namespace Bench {
namespace {

double Sum(std::span<const FrameCost> frames, double FrameCost::*time)
{
    return std::transform_reduce(frames.begin(), frames.end(), 0.0, std::plus(), std::mem_fn(time));
}

double MeanOfBusiestSecond(std::span<const FrameCost> frames)
{
    constexpr size_t kSecond = 60;
    double most = 0;
    // The window slides by one frame, so 1800 frames give 1741 windows. With fewer than 60 frames
    // there is none, and the result is 0.
    for (size_t first = 0; first + kSecond <= frames.size(); ++first)
        most = std::max(most, Sum(frames.subspan(first, kSecond), &FrameCost::cpu));
    return most / kSecond;
}

} // namespace

int LoadedPicturesAndSounds()
{
    Engine::Library& library = Engine::Library::Get();
    int count = static_cast<int>(library.LoadedSprites().size());
    for (const std::string& path : library.Paths(Engine::Library::kClips))
        count += library.FindClip(path).use_count() > 1;
    return count;
}

void ReportLoad(benchmark::State& state, const std::vector<FrameCost>& frames)
{
    state.SetIterationTime(Sum(frames, &FrameCost::wall) / 1e3);
    state.counters["mainThreadMs"] = Sum(frames, &FrameCost::cpu);
}

void ReportPlay(benchmark::State& state, const std::vector<FrameCost>& simulated, const std::vector<FrameCost>& drawn)
{
    state.SetIterationTime(MeanOfBusiestSecond(simulated) / 1e3);
    state.counters["drawnMs"] = MeanOfBusiestSecond(drawn);
    // `drawn` must not be empty, because the maximum of an empty range is undefined.
    state.counters["worstMs"] = std::ranges::max(drawn, {}, &FrameCost::cpu).cpu;
    state.counters["drawCalls"] = static_cast<double>(std::ranges::max(drawn, {}, &FrameCost::drawCalls).drawCalls);
}

} // namespace Bench
