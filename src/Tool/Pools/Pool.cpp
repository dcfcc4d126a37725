/*
 * Adds limits, growth, culling and events to a bin of idle copies. Initialize has to come first,
 * as it gives the bin its template and home. Spawn and Despawn keep the count of copies that are
 * out, while the bin itself knows how many are idle. Placing and activating a spawned copy is left
 * to the registry.
 */
#include "Tool/Pools/Pool.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Drawing/ParticleSystem.h"
#include "Tool/Pools/Pools.h"

namespace Assets::Tool::Pools {

using namespace Engine;

namespace {

// A duration of 2 seconds and a start lifetime of 1.5 give a delay of 3.5, so that particles
// emitted at the very end can still live out their time.
void RecycleOnceItHasPlayed(SceneObject& copy)
{
    if (const auto* particles = copy.Find<ParticleSystem>())
        Pools::DespawnAfterDelay(copy, particles->Duration() + particles->StartLifetime());
    else
        Log::Error("automaticallyRecycleParticleSystems is true but there is no ParticleSystem on this GameObject!");
}

} // namespace

void Pool::Bind(Fields& fields)
{
    fields("Prefab", Prefab);
    fields("InstancesToPreallocate", InstancesToPreallocate);
    fields("InstancesToAllocateIfEmpty", InstancesToAllocateIfEmpty);
    fields("ImposeHardLimit", ImposeHardLimit);
    fields("HardLimit", HardLimit);
    fields("CullExcessPrefabs", CullExcessPrefabs);
    fields("InstancesToMaintainInPool", InstancesToMaintainInPool);
    fields("CullInterval", CullInterval);
    fields("AutomaticallyRecycleParticleSystems", AutomaticallyRecycleParticleSystems);
}

void Pool::Initialize(SceneObject& home)
{
    _gameObjectPool = {Prefab, home};
    Allocate(InstancesToPreallocate);
}

// With a hard limit of 5 and 3 idle copies, a request for 10 makes 2. A result of zero or less
// makes none.
void Pool::Allocate(int count)
{
    _gameObjectPool.Stock(ImposeHardLimit ? std::min(count, HardLimit - IdleCount()) : count);
}

SceneObject* Pool::Spawn()
{
    if (ImposeHardLimit && _spawnedInstanceCount >= HardLimit)
        return nullptr;

    SceneObject* copy = _gameObjectPool.TakeNewest();
    if (!copy) {
        // If this makes no copy, because the setting is 0 for example, the second attempt fails
        // too and the error below is logged.
        Allocate(InstancesToAllocateIfEmpty);
        copy = _gameObjectPool.TakeNewest();
    }
    if (!copy) {
        Log::Error("the recycle bin ({}) is empty and cannot grow", Prefab->Name());
        return nullptr;
    }

    ++_spawnedInstanceCount;
    OnSpawnedEvent(*copy);
    if (AutomaticallyRecycleParticleSystems)
        RecycleOnceItHasPlayed(*copy);
    return copy;
}

void Pool::Despawn(SceneObject& go)
{
    // Leaving here keeps a repeated despawn from lowering the count twice or raising the event
    // again.
    if (!_gameObjectPool.PutBack(go))
        return;
    --_spawnedInstanceCount;
    OnDespawnedEvent(go);
    _gameObjectPool.BringHome(go);
}

// With 10 idle copies and 5 to maintain, the counter runs through 5, 6 and 7 while the idle count
// drops to 9, 8 and 7, so 3 are destroyed and 7 remain. The time of the last cull starts so low
// that the first one never has to wait.
void Pool::CullExcessObjects()
{
    if (!CullExcessPrefabs || IdleCount() <= InstancesToMaintainInPool || Time::Now() <= _timeOfLastCull + CullInterval)
        return;

    _timeOfLastCull = Time::Now();
    // The counter rises while the idle count falls, so they meet half way.
    for (int counter = InstancesToMaintainInPool; counter <= IdleCount(); ++counter) {
        if (SceneObject* copy = _gameObjectPool.TakeNewest())
            Destroy(*copy);
    }
}

// Reaches idle copies only. Without the flag they merely leave the bin and stay inactive in the
// world.
void Pool::ClearBin(bool shouldDestroyAllManagedObjects)
{
    while (SceneObject* copy = _gameObjectPool.TakeNewest()) {
        if (shouldDestroyAllManagedObjects)
            Destroy(*copy);
    }
}

} // namespace Assets::Tool::Pools
