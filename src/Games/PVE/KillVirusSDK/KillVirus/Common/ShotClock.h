#pragma once

#include "Engine/Core/Time.h"

namespace KillVirus {

/// Paces a weapon. It steps at most once a frame, and what is left over counts towards the next step.
class ShotClock {
public:
    enum class Due { Past, Reached };

    /// Adds this frame's time, and answers whether a step is due.
    bool Step(float period, Due due = Due::Past)
    {
        _totalTime += Engine::Time::Delta();
        if (due == Due::Past ? _totalTime <= period : _totalTime < period)
            return false;
        _totalTime -= period;
        return true;
    }

    void Reset() { _totalTime = 0; }

private:
    float _totalTime = 0;
};

} // namespace KillVirus
