/*
 * Finds the bin for a request and places what comes out of it. One map leads from a template's
 * name to its ID, and the other from the ID to the bin, so spawning by name or by template ends in
 * the same lookup. A copy is matched to its bin by name when it returns, so template names must be
 * unique and a copy must keep its name while it is out. The static calls work on the one registry
 * instance, which also runs the routine that culls the bins.
 */
#include "Tool/Pools/Pools.h"

#include "Engine/Content/Instantiate.h"
#include "Engine/Core/Log.h"

namespace Assets::Tool::Pools {

using namespace Engine;

namespace {

// If the copy is despawned during the wait, even if it is out again by then, the reference is null
// and Despawn does nothing. A new use is thus not cut short by an old timer.
Routine DespawnLater(LifeRef<SceneObject> go, float seconds)
{
    co_await Seconds(seconds);
    Pools::Despawn(go);
}

} // namespace

void Pools::Bind(Fields& fields)
{
    fields("recycleBinCollection", recycleBinCollection);
    fields("cullExcessObjectsInterval", cullExcessObjectsInterval);
    fields("persistBetweenScenes", persistBetweenScenes);
}

void Pools::Created()
{
    for (const Entry& entry : recycleBinCollection) {
        // Entries with no template chosen stay in the collection but get no bin in the maps.
        if (entry.pool->Prefab)
            SetUp(entry.pool);
    }

    PersistBetweenScenes = persistBetweenScenes;
    if (persistBetweenScenes)
        Scenes::KeepAcrossScenes(Object());
    if (cullExcessObjectsInterval > 0)
        StartRoutine(CullEvery(cullExcessObjectsInterval));
}

void Pools::SetUp(const std::shared_ptr<Pool>& pool)
{
    const SceneObject& prefab = *pool->Prefab;
    // The name is claimed first, so a duplicate throws before any of its copies are made.
    if (!_poolNameToInstanceId.emplace(prefab.Name(), prefab.Id()).second)
        throw std::invalid_argument(fmt::format("duplicate key: two recycle bins are named ({})", prefab.Name()));
    _instanceIdToRecycleBin.emplace(prefab.Id(), pool);
    pool->Initialize(Object());
}

// A bin is culled only when a pass comes round and its own CullInterval is over. With passes every
// 4 seconds and an interval of 10, a bin culled at 0 is next due at 12.
Routine Pools::CullEvery(float seconds)
{
    for (;;) {
        for (const Entry& entry : recycleBinCollection)
            entry.pool->CullExcessObjects();
        // The wait is outside the inner loop, so bins can be added or removed during it without
        // upsetting the iteration.
        co_await Seconds(seconds);
    }
}

SceneObject* Pools::Spawn(std::string_view gameObjectName, Vec3 position, Quat rotation)
{
    if (const auto pool = RecycleBinForGameObjectName(gameObjectName))
        return Spawn(pool->Prefab->Id(), position, rotation);

    Log::Error("attempted to spawn a GameObject from recycle bin ({}) but there is no recycle bin setup for it",
               gameObjectName);
    return nullptr;
}

// Without a bin this still yields a new copy, whose changed name makes Despawn destroy it later.
SceneObject* Pools::Spawn(const SceneObject& go, Vec3 position, Quat rotation)
{
    if (RecycleBinForGameObject(go))
        return Spawn(go.Id(), position, rotation);

    Log::Warning("attempted to spawn go ({}) but there is no recycle bin setup for it. Falling back to Instantiate",
                 go.Name());
    std::unique_ptr<SceneObject> copy = CopyOf(go);
    copy->SetName(go.Name() + " (copy)"); // so that no bin takes it in
    copy->SetPosition(position);
    copy->SetRotation(rotation);
    return &World::Get().Add(std::move(copy), nullptr);
}

// Null if the ID has no bin, or if the bin is at its limit or cannot grow.
SceneObject* Pools::Spawn(int gameObjectInstanceId, Vec3 position, Quat rotation)
{
    const auto pool = Instance().BinOf(gameObjectInstanceId);
    SceneObject* copy = pool ? pool->Spawn() : nullptr;
    if (copy) {
        // The parent is set first, so that the position and rotation apply under it, and
        // activation comes last, so that the copy's hooks already see its final place.
        pool->_gameObjectPool.BringHome(*copy);
        copy->SetPosition(position);
        copy->SetRotation(rotation);
        copy->SetActive(true);
    }
    return copy;
}

// A null reference is ignored, and an object whose name belongs to no bin is destroyed.
void Pools::Despawn(Ref<SceneObject> go)
{
    if (!go)
        return;
    if (const auto pool = RecycleBinForGameObjectName(go->Name()))
        pool->Despawn(go);
    else
        Destroy(go);
}

void Pools::DespawnAfterDelay(LifeRef<SceneObject> go, float delayInSeconds)
{
    // The routine runs on the registry and not on the copy, so deactivating the copy does not stop
    // it.
    if (go)
        Instance().StartRoutine(DespawnLater(go, delayInSeconds));
}

void Pools::ManageRecycleBin(std::shared_ptr<Pool> pool)
{
    if (!pool || !pool->Prefab)
        ThrowMissing("template");
    // A taken name is caught here with a log entry, before SetUp would throw for it.
    if (RecycleBinForGameObjectName(pool->Prefab->Name())) {
        Log::Error(
            "Cannot manage the recycle bin because there is already a GameObject with the name ({}) being managed",
            pool->Prefab->Name());
        return;
    }
    // SetUp still needs the pointer, so it is moved into the collection only afterwards.
    Instance().SetUp(pool);
    Instance().recycleBinCollection.push_back({std::move(pool)});
}

void Pools::RemoveRecycleBin(Pool& recycleBin, bool shouldDestroyAllManagedObjects)
{
    // The argument only supplies the template name; what is removed is the bin registered under
    // it. This pointer keeps that bin alive once the maps and the collection have let go of it.
    const auto pool = recycleBin.Prefab ? RecycleBinForGameObjectName(recycleBin.Prefab->Name()) : nullptr;
    if (!pool)
        return;

    Pools& self = Instance();
    // From here on, copies that are still out find no bin by name, so despawning them destroys
    // them.
    self._poolNameToInstanceId.erase(pool->Prefab->Name());
    self._instanceIdToRecycleBin.erase(pool->Prefab->Id());
    std::erase_if(self.recycleBinCollection, [&](const Entry& entry) { return entry.pool == pool; });
    pool->ClearBin(shouldDestroyAllManagedObjects);
}

std::shared_ptr<Pool> Pools::RecycleBinForGameObjectName(std::string_view gameObjectName)
{
    const Pools& self = Instance();
    const auto entry = self._poolNameToInstanceId.find(gameObjectName);
    return entry == self._poolNameToInstanceId.end() ? nullptr : self.BinOf(entry->second);
}

// Expects the template itself, since bins are filed under its ID.
std::shared_ptr<Pool> Pools::RecycleBinForGameObject(const SceneObject& go)
{
    return Instance().BinOf(go.Id());
}

std::shared_ptr<Pool> Pools::BinOf(int gameObjectInstanceId) const
{
    const auto entry = _instanceIdToRecycleBin.find(gameObjectInstanceId);
    return entry == _instanceIdToRecycleBin.end() ? nullptr : entry->second;
}

} // namespace Assets::Tool::Pools
