/*
 * Runs routines on behalf of components. Start takes a routine's first step at once, ResumeAll
 * advances those still owned, and Sweep frees the rest. A null owner marks a task as stopped,
 * whether it returned, threw or was told to stop.
 */
#include "Engine/Scene/Scheduler.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneObject.h"

#include <algorithm>

namespace Engine {

void RoutineTask::Stop()
{
    owner = nullptr;
    lifetime.Renew();
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine)
{
    if (!owner.Object().IsActiveInScene()) {
        Log::Warning("{}: an inactive object starts no routine", owner.Object().Path());
        return {};
    }

    RoutineTask& task = *m_Tasks.emplace_back(std::make_unique<RoutineTask>());
    task.routine = std::move(routine);
    task.owner = &owner;

    RoutineHandle handle;
    handle.m_Task = task;
    std::erase_if(owner.m_Routines, [](const RoutineHandle& each) { return each.IsOver(); });
    owner.m_Routines.push_back(handle);
    Advance(task);
    return handle;
}

void Scheduler::ResumeAll()
{
    // The count is fixed first, since routines started during the pass have already taken a step
    // in Start.
    for (size_t i = 0, count = m_Tasks.size(); i < count; ++i) {
        if (m_Tasks[i]->owner)
            Advance(*m_Tasks[i]);
    }
}

void Scheduler::Advance(RoutineTask& task)
{
    // Stays false if the action throws, so a failed routine is stopped like one that returned.
    bool waits = false;
    Guarded(task.owner->Object(), [&] {
        const bool returned = task.routine.Advance(task.lifetime.Observe());
        task.routine.RethrowFailure();
        waits = !returned;
    });
    if (!waits)
        task.Stop();
}

void Scheduler::Sweep()
{
    // Frames go first, and by position, because the destructor of a routine's local may start another routine.
    for (size_t i = 0; i < m_Tasks.size(); ++i) {
        if (!m_Tasks[i]->owner)
            m_Tasks[i]->routine = {};
    }
    // A task stopped after the loop passed it still holds its frame, and stays for the next sweep.
    std::erase_if(m_Tasks, [](const auto& task) { return !task->routine && !task->owner; });
}

size_t Scheduler::Count() const
{
    return std::count_if(m_Tasks.begin(), m_Tasks.end(), [](const auto& task) { return task->owner; });
}

} // namespace Engine
