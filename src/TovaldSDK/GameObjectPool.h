#pragma once

#include "Engine/Content/Handles.h"
#include "Engine/Scene/SceneObject.h"

namespace TovaldSDK {

/// Copies of one template under one parent. The copy that came back last goes out first.
class GameObjectPool {
public:
    GameObjectPool(Engine::Template item, Engine::SceneObject& parent) : m_Parent(parent), m_Item(std::move(item)) {}

    /// An active copy, last among its siblings.
    Engine::SceneObject& Get();
    /// Ends the copy's life. An object that is not out of this pool gets a warning, and is left alone.
    void Recycle(Engine::SceneObject& item);
    void RecycleAll();

private:
    void Shelve(Engine::SceneObject& item);

    std::vector<Engine::Ref<Engine::SceneObject>> m_Pool, m_OutPool;
    Engine::Ref<Engine::SceneObject> m_Parent;
    Engine::Template m_Item;
};

} // namespace TovaldSDK
