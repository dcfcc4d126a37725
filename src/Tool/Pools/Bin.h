#pragma once

#include "Engine/Content/Handles.h"
#include "Engine/Scene/SceneObject.h"

namespace Tool {

/// The idle copies of one template: what every kind of pool is built on. Going in or coming out ends a copy's life,
/// and with it its tweens, delayed calls and `LifeRef`s. Copies that are destroyed while idle are passed over.
class Bin {
public:
    Bin() = default;
    /// Copies are kept under `home`, and bear the template's name.
    Bin(Engine::Template prefab, Engine::SceneObject& home) : m_Template(std::move(prefab)), m_Home(home) {}

    int IdleCount() const { return static_cast<int>(m_Idle.size()); }
    /// Makes idle copies. None of their hooks runs before they are first activated.
    void Stock(int count);

    /// The copy is still inactive. Null if there is none.
    Engine::SceneObject* TakeNewest();
    Engine::SceneObject* TakeOldest();
    /// Deactivates the copy where it is. If it is already idle this does nothing, and answers false.
    bool PutBack(Engine::SceneObject& copy);
    /// Makes the copy a child of the home object. A UI rectangle keeps its layout, anything else its place in the
    /// world.
    void BringHome(Engine::SceneObject& copy) const;

private:
    Engine::SceneObject* Take(bool newest);

    Engine::Template m_Template;
    Engine::Ref<Engine::SceneObject> m_Home;
    std::vector<Engine::Ref<Engine::SceneObject>> m_Idle; // oldest first
    /// Their `Deactivated` hooks are running, which must neither take them out nor put them back again.
    std::vector<const Engine::SceneObject*> m_Arriving;
};

} // namespace Tool
