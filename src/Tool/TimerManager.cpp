/*
 * Keeps each timer in a map for lookup by key and in a list for its order, and the two must change
 * together. Each frame the list is walked to advance the timers.
 */
#include "Tool/TimerManager.h"

#include "Engine/Core/Time.h"

namespace Tool {

std::shared_ptr<Timer> TimerManager::AddTimer(const std::string& str, Timer timer)
{
    if (const auto running = _timerDict.find(str); running != _timerDict.end()) {
        running->second->LeftTime = running->second->Duration;
        return running->second;
    }

    auto added = std::make_shared<Timer>(std::move(timer));
    _timerDict.emplace(str, added);
    _timers.push_back(added);
    // Registered first, so the awake action can already remove the timer by its key.
    added->OnAwake();
    return added;
}

void TimerManager::RemoveTimer(const std::string& str)
{
    const auto entry = _timerDict.extract(str);
    if (!entry)
        throw std::out_of_range("no timer is registered as " + str);
    std::erase(_timers, entry.mapped());
}

void TimerManager::Tick()
{
    // By position over the live list: the timer behind one that unregisters itself misses this frame.
    for (size_t i = 0; i < _timers.size(); ++i) {
        const std::shared_ptr<Timer> timer = _timers[i];
        timer->OnUpdate(Engine::Time::Delta());
    }
}

Engine::Routine TimerManager::FinishOneByOne()
{
    // Ends only when the destroy actions have unregistered their timers; one that stays at the
    // front is finished again in the next frame.
    while (!_timers.empty()) {
        const std::shared_ptr<Timer> oldest = _timers.front();
        oldest->FinishTimer();
        co_await Engine::NextFrame();
    }
}

} // namespace Tool
