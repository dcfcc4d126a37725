#pragma once

#include "Engine/Core/Service.h"
#include "Engine/Scene/Routine.h"

#include <memory>
#include <vector>

namespace Engine {

class Component;

/// A started routine.
struct RoutineTask {
    const Lifetime& Existence() const { return lifetime; }
    void Stop();

    Routine routine;
    Component* owner = nullptr; // null once stopped; an owner stops its routines before it goes
    Lifetime lifetime;
};

/// Resumes the routines, in the order they were started.
class Scheduler : public Service<Scheduler> {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    void ResumeAll();
    /// Frees the stopped routines. None may be executing, and their owners must still exist.
    void Sweep();
    size_t Count() const;

private:
    static void Advance(RoutineTask& task);

    std::vector<std::unique_ptr<RoutineTask>> m_Tasks;
};

} // namespace Engine
