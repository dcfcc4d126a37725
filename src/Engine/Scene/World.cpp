/*
 * Keeps the tree of scene objects in step with the hooks of their components. A switch of activity
 * is worked out for a whole subtree and stacked in m_Changed, then announced in two passes,
 * creation before activation. Created components enter the tick lists, and live ones that have yet
 * to start wait in m_Unstarted. Destruction is put off: Doom notes an object, and DestroyDoomed
 * runs the last hooks, prunes the component lists and then frees. Hooks may call back into this
 * class, so flags are set before a hook runs, and lists that can grow meanwhile are read by index.
 */
#include "Engine/Scene/World.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Scheduler.h"

namespace Engine {

size_t World::ObjectCount() const
{
    size_t count = 0;
    for (SceneObject& root : Roots())
        root.Walk([&](SceneObject&) { ++count; });
    return count;
}

SceneObject& World::Add(std::unique_ptr<SceneObject> object, SceneObject* parent)
{
    SceneObject& added = *object;
    added.Attach(std::move(object), parent);
    added.UpdateActivity();
    return added;
}

void World::AddScene(SceneObject& holder)
{
    const size_t first = m_Changed.size();
    for (std::unique_ptr<SceneObject>& owned : std::exchange(holder.m_Children, {})) {
        SceneObject& root = *owned;
        root.Attach(std::move(owned), nullptr);
        CollectActivityChanges(root);
    }
    // Announced once for all the roots, so that a hook in the first finds the last already in
    // place.
    NotifyActivityChanges(first);
}

void World::KeepAcrossScenes(SceneObject& object)
{
    // Clear looks for the mark on roots alone, so a kept object has to be one.
    object.SetParent(nullptr);
    object.m_KeptAcrossScenes = true;
}

bool World::ShouldBeActive(const SceneObject& object)
{
    // Reads the parent's cached state, so a parent must be brought up to date before its children.
    const SceneObject* parent = object.Parent();
    return object.m_Active && !object.m_Dying && (parent ? parent->m_ActiveInScene : object.m_IsSceneRoot);
}

void World::UpdateActivity(SceneObject& object)
{
    const size_t first = m_Changed.size();
    CollectActivityChanges(object);
    NotifyActivityChanges(first);
}

void World::CollectActivityChanges(SceneObject& object)
{
    const bool active = ShouldBeActive(object);
    // The children depend on this state and on flags of their own, so if it has not changed,
    // nothing below needs a visit.
    if (active == object.m_ActiveInScene)
        return;

    object.m_ActiveInScene = active;
    for (Component& component : object.Components()) {
        if (!active)
            component.StopAllRoutines();
        m_Changed.push_back(&component);
    }
    for (SceneObject& child : object.Children())
        CollectActivityChanges(child);
}

// A hook may undo the very change that is being announced, so each step looks at the component's state afresh.
void World::NotifyActivityChanges(size_t first)
{
    // Entries from `first` on belong to this change. If they are 0 to 4, a hook that switches a
    // childless object with three components works on 5 to 7 and shrinks the list back to five
    // before this loop goes on.
    for (size_t i = first; i < m_Changed.size(); ++i)
        Create(*m_Changed[i]);
    for (size_t i = first; i < m_Changed.size(); ++i)
        UpdateLiveness(*m_Changed[i]);
    m_Changed.resize(first);
}

void World::Create(Component& component)
{
    if (component.m_Created || !component.Object().m_ActiveInScene)
        return;
    // Marked before the hook, so that a nested change cannot create it twice. It joins the three
    // lists whatever it overrides, and TickAll sorts that out.
    component.m_Created = true;
    for (auto* tickers : {&m_PhysicsTickers, &m_Tickers, &m_LateTickers})
        tickers->push_back(&component);
    Guarded(component.Object(), [&] { component.Created(); });
}

void World::UpdateLiveness(Component& component)
{
    const bool live =
        component.m_Created && component.m_Enabled && !component.m_Destroyed && component.Object().m_ActiveInScene;
    if (live == component.m_Live)
        return;

    component.m_Live = live;
    if (live && !component.m_Started && !std::exchange(component.m_StartQueued, true))
        m_Unstarted.push_back(&component);
    Guarded(component.Object(), [&] { live ? component.Activated() : component.Deactivated(); });
}

void World::StartNewComponents()
{
    for (size_t i = 0; i < m_Unstarted.size(); ++i) {
        Component& component = *m_Unstarted[i];
        // Cleared even for one that is skipped, so that its next activation queues it again.
        component.m_StartQueued = false;
        if (!component.m_Live)
            continue;
        component.m_Started = true;
        Guarded(component.Object(), [&] { component.Started(); });
    }
    m_Unstarted.clear();
}

template <void (Component::*kHook)(), bool Component::*kOverridden, bool Component::*kDue>
void World::TickAll(std::vector<Component*>& components)
{
    // The flag is read after the hook has run, and pruning waits for the end of the loop, since it
    // would shift entries under the index.
    bool allOverridden = true;
    for (size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        if (component.m_Live && component.*kDue) {
            Guarded(component.Object(), [&] { (component.*kHook)(); });
            allOverridden &= component.*kOverridden;
        }
    }
    if (!allOverridden)
        std::erase_if(components, [](const Component* component) { return !(component->*kOverridden); });
}

void World::PhysicsTick()
{
    TickAll<&Component::PhysicsTick, &Component::m_HasPhysicsTick, &Component::m_Started>(m_PhysicsTickers);
}

void World::Tick()
{
    TickAll<&Component::Tick, &Component::m_HasTick, &Component::m_Started>(m_Tickers);
}

void World::LateTick()
{
    // A live component is already created, so LateTick can come before Started, unlike the other
    // two ticks.
    TickAll<&Component::LateTick, &Component::m_HasLateTick, &Component::m_Created>(m_LateTickers);
}

void World::Notify(AppEvent event)
{
    // Gathered first, since a listener may rearrange the tree. One that an earlier listener
    // switched off is passed over at its turn.
    std::vector<Component*> listeners;
    for (SceneObject& root : Roots()) {
        root.Walk([&](SceneObject& object) {
            for (Component& component : object.Components())
                listeners.push_back(&component);
        });
    }
    for (Component* component : listeners) {
        if (component->m_Live)
            Guarded(component->Object(), [&] { component->ApplicationChanged(event); });
    }
}

void World::Doom(SceneObject& object)
{
    object.Siblings(); // refuses a template
    if (!std::exchange(object.m_Doomed, true))
        m_Doomed.push_back(object);
}

bool World::RunLastHooks(SceneObject& object)
{
    bool ranAny = false;
    object.Walk([&](SceneObject& each) {
        // With the mark set, ShouldBeActive turns false, so Deactivated comes before Destroyed. A
        // component that was never created gets neither.
        if (std::exchange(each.m_Dying, true))
            return;
        ranAny = true;
        each.UpdateActivity();
        for (Component& component : each.Components()) {
            if (component.m_Created && !std::exchange(component.m_Destroyed, true))
                Guarded(each, [&] { component.Destroyed(); });
        }
    });
    return ranAny;
}

void World::DestroyDoomed()
{
    // All hooks run before anything is freed, so that they may still use each other, and doom more. They may also move
    // objects to where a walk has already been, so the walks go on until they meet nobody new.
    for (bool ranAny = true; std::exchange(ranAny, false);) {
        // `|=` does not short-circuit, so the walks go on after one has run hooks. With a single
        // doomed object, the first round runs its hooks and the second meets nobody new.
        for (size_t i = 0; i < m_Doomed.size(); ++i)
            ranAny |= m_Doomed[i] && RunLastHooks(*m_Doomed[i]);
    }
    const std::vector<Ref<SceneObject>> doomed = std::exchange(m_Doomed, {});
    Scheduler::Get().Sweep();
    if (doomed.empty())
        return;

    for (auto* components : {&m_Unstarted, &m_PhysicsTickers, &m_Tickers, &m_LateTickers}) {
        std::erase_if(*components, [](const Component* component) {
            // A destructor in the sweep may have moved more under a dying object, too late for their last hook.
            return component->m_Destroyed || (!component->m_Live && IsDying(component->Object()));
        });
    }
    for (const Ref<SceneObject>& object : doomed) {
        if (!object)
            continue;
        // Siblings go in one pass, since taking out thousands one by one would shift the rest thousands of times.
        std::vector<std::unique_ptr<SceneObject>>& siblings = object->Siblings();
        // Freed at the end of each turn, when the gaps in `siblings` are closed. If A and C of the
        // siblings A, B and C are doomed, the turn for A frees both, and C's reference is then
        // empty.
        std::vector<std::unique_ptr<SceneObject>> dying;
        for (std::unique_ptr<SceneObject>& sibling : siblings) {
            if (sibling->m_Dying)
                dying.push_back(std::move(sibling));
        }
        std::erase(siblings, nullptr);
    }
}

void World::Clear(Clearing clearing)
{
    // A last hook may make objects of its own, which have last hooks too.
    constexpr int kMostRounds = 8;
    // As a rule the first round destroys and the second finds nothing doomed. The limit stops
    // hooks that make new objects from keeping this going for ever.
    for (int round = 0; round < kMostRounds; ++round) {
        for (SceneObject& root : Roots()) {
            if (clearing == Clearing::Everything || !root.m_KeptAcrossScenes)
                Doom(root);
        }
        if (m_Doomed.empty())
            return;
        DestroyDoomed();
    }
    for (const SceneObject& root : Roots()) {
        if (clearing == Clearing::Everything || !root.m_KeptAcrossScenes)
            return Log::Error("{}: last hooks go on making objects, and these outlive the clearing", root.Path());
    }
}

bool World::IsDying(const SceneObject& object)
{
    // An object that was moved under a dying one after the last walk has no mark of its own.
    return object.m_Dying || (object.Parent() && IsDying(*object.Parent()));
}

} // namespace Engine
