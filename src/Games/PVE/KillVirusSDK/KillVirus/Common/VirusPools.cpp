/*
 * Keeps idle copies of templates in bins, looked up by name, so that bullets, effects and pickups
 * are reused. FillBins creates the bins over several frames, Spawn takes copies out, and DeSpawn
 * puts them back.
 */
#include "Games/PVE/KillVirusSDK/KillVirus/Common/VirusPools.h"

#include "Engine/Core/Log.h"

namespace KillVirus {

using namespace Engine;

void NamedBins::BindTemplates(Fields& fields, std::string_view listName)
{
    fields(listName, m_Templates);
    fields("_originCount", _originCount);
}

Routine NamedBins::FillBins(Ref<SceneObject> home)
{
    for (const Template& source : m_Templates) {
        // With a count of 0 no bin is made at all, so spawning that name fails.
        if (_originCount > 0) {
            // The name is the key, so the first of two templates with the same name keeps the bin.
            const auto [entry, isNew] = _cache.try_emplace(source->Name(), source, *home);
            if (isNew)
                entry->second.Stock(_originCount);
            else
                Log::Error("{} lists two templates named {}", home->Path(), source->Name());
        }
        co_await NextFrame();
    }
}

SceneObject* NamedBins::Spawn(std::string_view name)
{
    const auto entry = _cache.find(name);
    if (entry == _cache.end()) {
        Log::Error("attempted to spawn an object from recycle bin ({}) but there is no recycle bin set up for it",
                   name);
        return nullptr;
    }

    Tool::Bin& bin = entry->second;
    SceneObject* copy = bin.TakeOldest();
    // An empty bin grows by one copy, so the count made ahead is no upper limit.
    if (!copy) {
        bin.Stock(1);
        copy = bin.TakeOldest();
    }
    copy->SetActive(true);
    return copy;
}

SceneObject* NamedBins::Spawn(std::string_view name, Vec3 position)
{
    SceneObject* copy = Spawn(name);
    if (copy)
        copy->SetPosition(position);
    return copy;
}

void NamedBins::DeSpawn(SceneObject& copy)
{
    // The copy's own name leads back to its bin, so a renamed copy would be destroyed instead of
    // reused.
    const auto entry = _cache.find(copy.Name());
    if (entry == _cache.end())
        Destroy(copy);
    else if (entry->second.PutBack(copy))
        entry->second.BringHome(copy);
}

} // namespace KillVirus
