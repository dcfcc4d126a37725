#pragma once

#include "Tool/Singleton.h"
#include "Tool/Timer.h"

#include <map>

namespace Tool {

/// Counts down timers in game time, each under a key of its own.
class TimerManager final : public Singleton<TimerManager> {
public:
    /// If the key is taken, the timer that has it starts over and `timer` is dropped. Answers the one that runs.
    std::shared_ptr<Timer> AddTimer(const std::string& str, Timer timer);
    /// Runs no action. Throws std::out_of_range if the key is not registered.
    void RemoveTimer(const std::string& str);
    /// Finishes the oldest timer now, and then one in each frame until none is registered.
    void FinishTimers() { StartRoutine(FinishOneByOne()); }

private:
    void Tick() override;
    Engine::Routine FinishOneByOne();

    // Shared, so that a timer outlasts the action in which it is unregistered.
    std::vector<std::shared_ptr<Timer>> _timers;
    std::map<std::string, std::shared_ptr<Timer>> _timerDict;
};

} // namespace Tool
