/*
 * Steps coroutines from wait to wait. An awaited object registers itself with BeginWait, as a
 * pointer and a function that polls it, and Advance resumes the frame once that function answers
 * true. A failure stays in the promise until RethrowFailure.
 */
#include "Engine/Scene/Routine.h"

#include "Engine/Core/Time.h"
#include "Engine/Scene/Scheduler.h"

namespace Engine {

bool Routine::Advance(Watch run)
{
    if (!m_Frame || m_Frame.done())
        return true;

    promise_type& promise = m_Frame.promise();
    // Set before resuming, since a nested routine awaited in this step takes its Watch from here.
    promise.m_Run = run;
    if (promise.m_Wait && (promise.m_WaitFrame == Time::Frame() || !promise.m_IsOver(promise.m_Wait)))
        return false;
    // Asked after the wait, since a nested routine may have stopped the whole with its last step.
    if (run.IsOver())
        return false;

    m_Frame.resume();
    return m_Frame.done();
}

void Routine::RethrowFailure() const
{
    if (m_Frame && m_Frame.promise().m_Failure)
        std::rethrow_exception(m_Frame.promise().m_Failure);
}

void Routine::promise_type::BeginWait(void* wait, bool (*isOver)(void*))
{
    m_Wait = wait;
    m_IsOver = isOver;
    m_WaitFrame = Time::Frame();
}

void Routine::promise_type::Nested::await_suspend(std::coroutine_handle<promise_type> frame)
{
    frame.promise().BeginWait(this, [](void* self) {
        auto& nested = *static_cast<Nested*>(self);
        return nested.child.Advance(nested.run);
    });
    // The child takes its first step at once, but even if that finishes it, this routine resumes
    // in a later frame.
    child.Advance(run);
}

void RoutineHandle::Stop() const
{
    if (m_Task)
        m_Task->Stop();
}

Seconds::Seconds(double seconds) : m_End(Time::Now() + seconds - Clock::kTolerance) {}

bool Seconds::IsOver() const
{
    return Time::Now() >= m_End;
}

RealSeconds::RealSeconds(double seconds) : m_End(Time::RealNow() + seconds - Clock::kTolerance) {}

bool RealSeconds::IsOver() const
{
    return Time::RealNow() >= m_End;
}

} // namespace Engine
