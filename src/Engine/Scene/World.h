#pragma once

#include "Engine/Core/Service.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

/// Owns the scene's objects and calls their components' hooks. Games use it through Scenes.h.
class World : public Service<World> {
public:
    OwnedRange<SceneObject> Roots() const { return OwnedRange(m_Roots); }
    size_t ObjectCount() const;

    SceneObject& Add(std::unique_ptr<SceneObject> object, SceneObject* parent);
    /// Makes the children of `holder` roots of the scene, and only then wakes them, all together.
    void AddScene(SceneObject& holder);
    void KeepAcrossScenes(SceneObject& object);
    void Doom(SceneObject& object);

    // The steps of a frame.
    void StartNewComponents();
    void PhysicsTick();
    void Tick();
    void LateTick();
    void DestroyDoomed();

    void Notify(AppEvent event);

    enum class Clearing { Scene, Everything };
    void Clear(Clearing clearing);

private:
    friend class Component;
    friend class SceneObject;

    static bool ShouldBeActive(const SceneObject& object);
    static bool IsDying(const SceneObject& object);
    void UpdateActivity(SceneObject& object);
    void CollectActivityChanges(SceneObject& object);
    void NotifyActivityChanges(size_t first);
    void Create(Component& component);
    void UpdateLiveness(Component& component);
    /// False if it and all below it have had theirs.
    bool RunLastHooks(SceneObject& object);

    template <void (Component::*kHook)(), bool Component::*kOverridden, bool Component::*kDue>
    static void TickAll(std::vector<Component*>& components);

    std::vector<std::unique_ptr<SceneObject>> m_Roots;
    std::vector<Ref<SceneObject>> m_Doomed;
    /// A stack: a hook that switches other objects works above the entries of the change that called it.
    std::vector<Component*> m_Changed;
    // These hold created components, in that order. DestroyDoomed prunes them before it frees anything.
    std::vector<Component*> m_Unstarted, m_PhysicsTickers, m_Tickers, m_LateTickers;
};

} // namespace Engine
