/*
 * Idle copies queue in the order they arrived, so the newest is taken from the back and the oldest
 * from the front. Taking a copy drops it from the queue, and PutBack appends it again but leaves
 * the move under the home object to the caller.
 */
#include "Tool/Pools/Bin.h"

#include "Engine/Content/Instantiate.h"
#include "Engine/Scene/World.h"

#include <algorithm>

namespace Tool {

using namespace Engine;

void Bin::Stock(int count)
{
    for (int i = 0; i < count; ++i) {
        std::unique_ptr<SceneObject> copy = CopyOf(*m_Template);
        copy->SetActive(false);
        BringHome(m_Idle.emplace_back(World::Get().Add(std::move(copy), nullptr)));
    }
}

SceneObject* Bin::TakeNewest()
{
    return Take(/*newest=*/true);
}

SceneObject* Bin::TakeOldest()
{
    return Take(/*newest=*/false);
}

SceneObject* Bin::Take(bool newest)
{
    while (!m_Idle.empty()) {
        const auto place = newest ? m_Idle.end() - 1 : m_Idle.begin();
        SceneObject* copy = place->Get();
        // The entry goes whether or not its copy still exists, so dead ones are cleared out as the
        // loop looks further.
        m_Idle.erase(place);
        if (copy && !copy->IsDoomed()) {
            copy->EndLife();
            return copy;
        }
    }
    return nullptr;
}

bool Bin::PutBack(SceneObject& copy)
{
    const auto isCopy = [&](const auto& each) { return each == &copy; };
    if (std::ranges::any_of(m_Idle, isCopy) || std::ranges::any_of(m_Arriving, isCopy))
        return false;

    m_Arriving.push_back(&copy);
    copy.SetActive(false);
    // Hooks may put back other copies meanwhile, but those calls finish first, so the last entry
    // is this copy again.
    m_Arriving.pop_back();
    copy.EndLife();
    m_Idle.emplace_back(copy);
    return true;
}

void Bin::BringHome(SceneObject& copy) const
{
    copy.SetParent(*m_Home, copy.HasRect() ? Keep::Local : Keep::World);
}

} // namespace Tool
