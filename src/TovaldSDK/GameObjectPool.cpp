/*
 * Lends out copies and takes them back, moving each between a list of idle ones and a list of
 * those that are out.
 */
#include "TovaldSDK/GameObjectPool.h"

#include "Engine/Content/Instantiate.h"
#include "Engine/Core/Log.h"

namespace TovaldSDK {

using namespace Engine;

SceneObject& GameObjectPool::Get()
{
    // Copies may have been destroyed while idle; dropping them here keeps back() from yielding a
    // dead one.
    std::erase_if(m_Pool, [](const Ref<SceneObject>& idle) { return !idle || idle->IsDoomed(); });
    if (m_Pool.empty())
        m_Pool.emplace_back(Instantiate(m_Item, *m_Parent));
    SceneObject& item = m_Pool.back();
    m_Pool.pop_back();

    m_OutPool.emplace_back(item);
    item.SetActive(true);
    item.SetAsLastSibling();
    return item;
}

void GameObjectPool::Recycle(SceneObject& item)
{
    if (std::erase(m_OutPool, &item) == 0)
        Log::Warning("对象池中不存在这个GameObject!");
    else
        Shelve(item);
}

void GameObjectPool::RecycleAll()
{
    // The member list is emptied before the walk, so a hook run by deactivation cannot change what
    // is being walked.
    for (const Ref<SceneObject>& item : std::exchange(m_OutPool, {})) {
        if (item)
            Shelve(item);
    }
}

void GameObjectPool::Shelve(SceneObject& item)
{
    item.SetActive(false);
    item.EndLife();
    m_Pool.emplace_back(item);
}

} // namespace TovaldSDK
