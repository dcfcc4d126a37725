#pragma once

#include "Engine/Scene/Routine.h"

#include <memory>
#include <vector>

namespace Engine {

class Collider;
class Component;
class DrawList;
class Fields;
class SceneObject;

enum class AppEvent { Background, Foreground, FocusLost, FocusGained, Quit };

/// What content, copying and inspection know of a component's class.
struct ComponentType {
    std::string_view name, qualifiedName;
    std::unique_ptr<Component> (*create)();
};

/// A behaviour or a property of a scene object. The constructor only sets defaults: it also runs for templates,
/// which never enter a scene. Work begins in the hooks.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    /// Lists the authored fields and operations. Loading, copying and inspection all work from this list.
    virtual void Bind(Fields&) {}

    SceneObject& Object() const { return *m_Object; }
    const ComponentType& Type() const { return *m_Type; }
    const Lifetime& Existence() const;
    const Lifetime& Life() const;

    bool IsEnabled() const { return m_Enabled; }
    /// A disabled component gets no ticks, contacts or application events, and draws nothing. Its routines go on.
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in the scene: between `Activated` and `Deactivated`.
    bool IsLive() const { return m_Live; }

    /// Runs the routine's first step now, and the rest until it ends, is stopped, or the object is deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

private:
    friend class DrawList;
    friend class PhysicsWorld;
    friend class SceneObject;
    friend class Scheduler;
    friend class World;

    /// Once, when the object first is active, enabled or not. All that arrives with it is linked; parents go first.
    virtual void Created() {}
    /// Whenever it becomes live, after the `Created` of all that arrives with it.
    virtual void Activated() {}
    /// Once, before its first tick.
    virtual void Started() {}
    /// Before each step of the physics.
    virtual void PhysicsTick() { m_HasPhysicsTick = false; }
    virtual void Tick() { m_HasTick = false; }
    /// After the frame's routines and tweens, already in the frame of its creation.
    virtual void LateTick() { m_HasLateTick = false; }
    virtual void Deactivated() {}
    /// Only if it was `Created`.
    virtual void Destroyed() {}

    // After each step of the physics, with the other party. A contact stays from the step of its entry on.
    virtual void TriggerEntered(Collider&) {}
    virtual void TriggerStayed(Collider&) { m_HasTriggerStay = false; }
    virtual void TriggerExited(Collider&) {}
    virtual void CollisionEntered(Collider&) {}
    virtual void CollisionStayed(Collider&) { m_HasCollisionStay = false; }
    virtual void CollisionExited(Collider&) {}
    virtual void ApplicationChanged(AppEvent) {}

    /// For the engine's components that are drawn or pressed, or that change how those below them are.
    virtual void Enlist(DrawList&) {}

    SceneObject* m_Object = nullptr;
    bool m_Enabled = true;
    bool m_Created = false;
    bool m_Live = false;
    bool m_StartQueued = false;
    bool m_Started = false;
    bool m_Destroyed = false;
    // A tick or stay that is not overridden says so on its first call, and is not called again.
    bool m_HasPhysicsTick = true;
    bool m_HasTick = true;
    bool m_HasLateTick = true;
    bool m_HasTriggerStay = true;
    bool m_HasCollisionStay = true;
    const ComponentType* m_Type = nullptr;
    std::vector<RoutineHandle> m_Routines;
};

template <std::derived_from<Component> T>
inline constexpr ComponentType kComponentType{TypeName<T>(), QualifiedTypeName<T>(),
                                              []() -> std::unique_ptr<Component> { return std::make_unique<T>(); }};

} // namespace Engine
