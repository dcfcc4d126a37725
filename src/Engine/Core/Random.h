#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace Engine {

/// The global generator, for whatever need not come out alike on two devices. Main thread only.
namespace Random {

void Seed(uint32_t seed);
/// From `min` up to but not including `max`; `min` when that leaves no value.
int Int(int min, int max);
/// Between the bounds, both included, in whichever order they are given.
float Float(float min, float max);
/// One of the items, by one draw. Throws if there are none.
template <class List>
const auto& Pick(const List& items)
{
    return items.at(Int(0, static_cast<int>(items.size())));
}
/// A version 4 UUID. It is not affected by Seed.
std::string UniqueId();

} // namespace Random

/// Knuth's subtractive generator. Peers draw the same game from one seed, so its sequence must never change.
class SeededRandom {
public:
    explicit SeededRandom(int32_t seed);

    /// From 0 up to but not including 2147483647.
    int32_t Next();
    /// From `min` up to but not including `max`. It draws even when the range is empty, and throws when `min > max`.
    int32_t Next(int32_t min, int32_t max);
    /// From 0 up to but not including 1.
    double NextDouble();

private:
    std::array<int32_t, 56> m_State{}; // element 0 is not used
    int m_Position = 0;
    int m_LaggedPosition = 21;
};

} // namespace Engine
