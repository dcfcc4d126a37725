#pragma once

#include "Engine/Core/Ref.h"

#include <coroutine>
#include <exception>
#include <utility>

namespace Engine {

/// Anything that a routine can `co_await`. It is asked once a frame, from the frame after the wait began.
template <class T>
concept Waitable = requires(T wait) {
    {
        wait.IsOver()
    } -> std::same_as<bool>;
};

/// A coroutine that spreads its work over frames. It does nothing until a component starts it or another routine
/// awaits it. It outlives the call that made it, so it takes its parameters by value, and a lambda with captures
/// must not be one.
class [[nodiscard]] Routine {
public:
    class promise_type;

    Routine() = default;
    Routine(Routine&& other) noexcept : m_Frame(std::exchange(other.m_Frame, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept
    {
        std::swap(m_Frame, other.m_Frame);
        return *this;
    }
    ~Routine()
    {
        if (m_Frame)
            m_Frame.destroy();
    }

    /// False for a default-made one, which has nothing to run.
    explicit operator bool() const { return static_cast<bool>(m_Frame); }

private:
    friend class Scheduler;
    explicit Routine(std::coroutine_handle<promise_type> frame) : m_Frame(frame) {}

    /// Runs on to the next wait if the present one is over, unless `run` has ended. Answers whether it has returned.
    bool Advance(Watch run);
    void RethrowFailure() const;

    std::coroutine_handle<promise_type> m_Frame;
};

class Routine::promise_type {
    /// Suspends until `T` is over. It lives in the coroutine's frame, so a wait allocates nothing.
    template <class T>
    struct Awaiter : std::suspend_always {
        void await_suspend(std::coroutine_handle<promise_type> frame)
        {
            frame.promise().BeginWait(this, [](void* self) { return static_cast<Awaiter*>(self)->wait.IsOver(); });
        }
        T wait;
    };

    /// Runs a routine as a part of this one, so that stopping this one stops both.
    struct Nested : std::suspend_always {
        void await_suspend(std::coroutine_handle<promise_type> frame);
        void await_resume() const { child.RethrowFailure(); }
        Routine child;
        Watch run;
    };

public:
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { m_Failure = std::current_exception(); }

    template <Waitable T>
    Awaiter<T> await_transform(T wait)
    {
        return {{}, std::move(wait)};
    }
    Nested await_transform(Routine child) { return {{}, std::move(child), m_Run}; }

private:
    friend class Routine;
    void BeginWait(void* wait, bool (*isOver)(void*));

    Watch m_Run;
    void* m_Wait = nullptr;
    bool (*m_IsOver)(void*) = nullptr;
    uint64_t m_WaitFrame = 0;
    std::exception_ptr m_Failure;
};

/// Refers to a started routine. Awaiting it waits until that routine has ended or been stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const { return static_cast<bool>(m_Task); }
    bool IsOver() const { return !IsRunning(); }
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    friend class Scheduler;
    Ref<struct RoutineTask> m_Task;
};

/// Waits for game time to pass.
class Seconds {
public:
    explicit Seconds(double seconds);
    bool IsOver() const;

private:
    double m_End;
};

class RealSeconds {
public:
    explicit RealSeconds(double seconds);
    bool IsOver() const;

private:
    double m_End;
};

class Frames {
public:
    explicit Frames(int count) : m_Left(count) {}
    bool IsOver() { return --m_Left <= 0; }

private:
    int m_Left;
};

struct NextFrame {
    bool IsOver() const { return true; }
};

/// Waits for a condition to hold: `co_await Until([this] { return m_Landed; })`.
template <class Condition>
class Until {
public:
    explicit Until(Condition condition) : m_Condition(std::move(condition)) {}
    bool IsOver() { return m_Condition(); }

private:
    Condition m_Condition;
};

} // namespace Engine
