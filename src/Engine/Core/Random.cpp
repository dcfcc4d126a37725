/*
 * Holds two unrelated sources of random numbers. The functions of Random share one Mersenne
 * Twister, seeded by the system until Seed is called, except UniqueId, which asks the system each
 * time. A SeededRandom draws only from its own 55 numbers, so its results depend on nothing but
 * the seed and the calls made on it.
 */
#include "Engine/Core/Random.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>
#include <random>
#include <stdexcept>

namespace Engine {
namespace {

constexpr int32_t kBig = std::numeric_limits<int32_t>::max();

std::mt19937& Generator()
{
    static std::mt19937 generator(std::random_device{}());
    return generator;
}

/// Large seeds overflow the subtraction, and peers let it wrap.
int32_t WrappingDifference(int32_t a, int32_t b)
{
    // Unsigned arithmetic wraps by definition, while signed overflow is undefined.
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

int32_t Lifted(int32_t value)
{
    return value < 0 ? value + kBig : value;
}

} // namespace

void Random::Seed(uint32_t seed)
{
    Generator().seed(seed);
}

int Random::Int(int min, int max)
{
    // The distribution includes its upper bound, hence the 1 taken off.
    return max <= min ? min : std::uniform_int_distribution(min, max - 1)(Generator());
}

float Random::Float(float min, float max)
{
    // A float holds every integer of 24 bits exactly, so both 0 and 1 can come up.
    constexpr uint32_t kSteps = (1 << 24) - 1;
    return std::lerp(min, max, static_cast<float>(Generator()() & kSteps) / kSteps);
}

std::string Random::UniqueId()
{
    std::random_device device;
    const uint32_t words[] = {device(), device(), device(), device()};
    // The 4 is the version; 0x8000 over 14 random bits gives 8000 to bfff, which marks the
    // variant.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", words[0], words[1] >> 16, words[1] & 0xfff,
                       0x8000 | words[2] >> 18, words[2] & 0xffff, words[3]);
}

SeededRandom::SeededRandom(int32_t seed)
{
    constexpr int32_t kGoldenSeed = 161803398;
    // The absolute value of the smallest int32_t does not fit, so kBig stands in for it.
    int32_t previous = kGoldenSeed - (seed == std::numeric_limits<int32_t>::min() ? kBig : std::abs(seed));
    int32_t current = 1;
    m_State[55] = previous;
    for (int i = 1; i < 55; ++i) {
        // As 21 and 55 share no factor, this reaches each slot from 1 to 54 once: 21, 42, 8 and so
        // on.
        int32_t& slot = m_State[21 * i % 55];
        slot = current;
        current = Lifted(WrappingDifference(previous, current));
        previous = slot;
    }
    for (int pass = 0; pass < 4; ++pass) {
        for (int i = 1; i <= 55; ++i)
            m_State[i] = Lifted(WrappingDifference(m_State[i], m_State[1 + (i + 30) % 55]));
    }
}

int32_t SeededRandom::Next()
{
    // Both positions run from 1 to 55 and then back to 1, and stay 21 apart.
    m_Position = m_Position % 55 + 1;
    m_LaggedPosition = m_LaggedPosition % 55 + 1;
    const int32_t difference = WrappingDifference(m_State[m_Position], m_State[m_LaggedPosition]);
    // The result must stay below kBig, or NextDouble could return 1.
    return m_State[m_Position] = difference == kBig ? kBig - 1 : Lifted(difference);
}

int32_t SeededRandom::Next(int32_t min, int32_t max)
{
    if (min > max)
        throw std::invalid_argument(fmt::format("the range from {} to {} runs backwards", min, max));

    const int64_t range = int64_t{max} - min;
    if (range <= kBig)
        return static_cast<int32_t>(NextDouble() * static_cast<double>(range)) + min;

    // One sample has too few bits for this range; a second one gives it a sign.
    const double magnitude = Next();
    // The sum is at most 4294967292, so the fraction stays below 1 and `max` is never reached.
    const double fraction = ((Next() % 2 == 0 ? -magnitude : magnitude) + 2147483646.0) / 4294967293.0;
    return static_cast<int32_t>(static_cast<int64_t>(fraction * static_cast<double>(range)) + min);
}

double SeededRandom::NextDouble()
{
    return Next() * (1.0 / kBig);
}

} // namespace Engine
