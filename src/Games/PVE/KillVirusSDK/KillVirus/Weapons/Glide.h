#pragma once

#include "Engine/Core/Time.h"
#include "Engine/Scene/Routine.h"

#include <functional>

namespace KillVirus {

/// Hands `show` the share of the time that has passed: at once, and then in every frame up to exactly 1.
/// Unlike a tween, it stops with the routine that awaits it.
inline Engine::Routine Glide(float seconds, std::function<void(float)> show)
{
    for (float time = Engine::Time::Delta(); time < seconds; time += Engine::Time::Delta()) {
        show(time / seconds);
        co_await Engine::NextFrame();
    }
    show(1);
}

} // namespace KillVirus
