#pragma once

#include "Engine/Core/Math.h"

#include <random>
#include <vector>

namespace Testing {

/// Makes up gestures without looking: enough of them score in any game. They never begin on a game's header.
class Monkey {
public:
    /// A press, a move to each further point, and a release. The points are fractions of the screen from its lower
    /// left.
    using Gesture = std::vector<Engine::Vec2>;

    explicit Monkey(unsigned seed) : m_Random(seed) {}

    Gesture Next()
    {
        const Engine::Vec2 start(Between(0, 1), Between(0.02f, 0.85f));
        switch (Below(4)) {
        case 0: return {start};
        case 1: return Wander(start);
        case 2: return Slide({start.x, Between(0.08f, 0.25f)}, start); // as from a tray to a board
        default: return Slide(start, {Between(-0.2f, 1.2f), Between(-0.2f, 1.2f)});
        }
    }

    size_t Below(size_t limit) { return m_Random() % limit; }

private:
    float Between(float low, float high) { return std::uniform_real_distribution(low, high)(m_Random); }

    /// From cell to cell of a board.
    Gesture Wander(Engine::Vec2 start)
    {
        Gesture gesture{start};
        for (size_t moves = 1 + Below(6); moves > 0; --moves)
            gesture.push_back(gesture.back() + Engine::Vec2(Between(-0.15f, 0.15f), Between(-0.08f, 0.08f)));
        return gesture;
    }

    static Gesture Slide(Engine::Vec2 from, Engine::Vec2 to) { return {from, (from + to) / 2.0f, to, to}; }

    std::mt19937 m_Random;
};

} // namespace Testing
