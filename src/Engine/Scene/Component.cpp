/*
 * Holds the parts of Component that need its object, the world or the scheduler; existence and
 * life are simply the object's.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Scheduler.h"
#include "Engine/Scene/World.h"

namespace Engine {

const Lifetime& Component::Existence() const
{
    return m_Object->Existence();
}

const Lifetime& Component::Life() const
{
    return m_Object->Life();
}

void Component::SetEnabled(bool enabled)
{
    m_Enabled = enabled;
    // Before creation only the flag is stored, so that Activated cannot come ahead of Created.
    if (m_Created)
        World::Get().UpdateLiveness(*this);
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    return Scheduler::Get().Start(*this, std::move(routine));
}

void Component::StopAllRoutines()
{
    for (const RoutineHandle& routine : m_Routines)
        routine.Stop();
    m_Routines.clear();
}

} // namespace Engine
