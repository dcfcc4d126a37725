#pragma once

#include "Engine/Core/Random.h"
#include "Games/PVP/SquareRoad/Rules/Board.h"

namespace BrenkoGameSDK::Games::SquareRoad {

/// The match's generator. Both devices seed it alike, and nothing but the colours of new squares draws from it.
class RandomGenerater {
public:
    explicit RandomGenerater(int seed) : m_Random(seed) {}

    int Rand() { return m_Random.value().Next(); }
    /// From `min` up to but not including `max`.
    int Rand(int min, int max) { return m_Random.value().Next(min, max); }
    void Destroy() { m_Random.reset(); }

private:
    std::optional<Engine::SeededRandom> m_Random;
};

/// The colours of a match, from a generator of their own. A copy goes on by itself.
inline Board::ColorSource SeededColors(const MatchSetting& setting)
{
    return [random = RandomGenerater(setting.RandomSeed), count = setting.ActionColorCount]() mutable {
        return random.Rand(0, count);
    };
}

} // namespace BrenkoGameSDK::Games::SquareRoad
