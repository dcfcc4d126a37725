#pragma once

#include "Engine/Content/Fields.h"
#include "Engine/Core/Signal.h"
#include "Tool/Pools/Bin.h"

#include <limits>

namespace Assets::Tool::Pools {

/// A recycle bin of the `Pools` registry. The copy that came back last goes out first.
class Pool {
public:
    void Bind(Engine::Fields& fields);

    /// Makes the first copies, under `home`.
    void Initialize(Engine::SceneObject& home);
    /// A copy that is still inactive. Null at the hard limit, or if the bin is empty and may not grow.
    Engine::SceneObject* Spawn();
    /// Does nothing if the copy is idle already.
    void Despawn(Engine::SceneObject& go);
    /// Destroys about half of the idle copies that are too many, unless the last cull was too recent.
    void CullExcessObjects();
    void ClearBin(bool shouldDestroyAllManagedObjects);

    int IdleCount() const { return _gameObjectPool.IdleCount(); }
    int SpawnedCount() const { return _spawnedInstanceCount; }

    Engine::Template Prefab;
    int InstancesToPreallocate = 5;
    int InstancesToAllocateIfEmpty = 1;
    bool ImposeHardLimit = false;
    int HardLimit = 5; // of the copies that are out, and of those that are made ahead
    bool CullExcessPrefabs = false;
    int InstancesToMaintainInPool = 5;
    float CullInterval = 10; // game seconds
    bool AutomaticallyRecycleParticleSystems = false;

    /// Both see the copy inactive, and before it is moved.
    Engine::Signal<Engine::SceneObject&> OnSpawnedEvent, OnDespawnedEvent;

private:
    friend class Pools;

    void Allocate(int count);

    ::Tool::Bin _gameObjectPool;
    double _timeOfLastCull = std::numeric_limits<float>::lowest();
    int _spawnedInstanceCount = 0;
};

} // namespace Assets::Tool::Pools
