#pragma once

#include "Tool/Pools/Pool.h"
#include "Tool/Singleton.h"

#include <map>

namespace Assets::Tool::Pools {

/// The scene's recycle bins. A copy bears its template's name, and finds its way back by that name.
class Pools final : public ::Tool::Singleton<Pools> {
public:
    void Bind(Engine::Fields& fields) override;

    /// An active copy at that place in the world. Null if the bin has none to give, or, with an error, if there is no
    /// such bin.
    static Engine::SceneObject* Spawn(std::string_view gameObjectName, Engine::Vec3 position,
                                      Engine::Quat rotation = Engine::kNoRotation);
    /// A template that has no bin is simply copied, with a warning.
    static Engine::SceneObject* Spawn(const Engine::SceneObject& go, Engine::Vec3 position,
                                      Engine::Quat rotation = Engine::kNoRotation);
    /// Ends the copy's life. An object whose name is no bin's is destroyed; a missing or idle one is left alone.
    static void Despawn(Engine::Ref<Engine::SceneObject> go);
    /// After that much game time, unless the copy's present life is over by then.
    static void DespawnAfterDelay(Engine::LifeRef<Engine::SceneObject> go, float delayInSeconds);

    static void ManageRecycleBin(std::shared_ptr<Pool> pool);
    /// Copies that are out are left alone.
    static void RemoveRecycleBin(Pool& recycleBin, bool shouldDestroyAllManagedObjects);
    static std::shared_ptr<Pool> RecycleBinForGameObjectName(std::string_view gameObjectName);
    /// By its template.
    static std::shared_ptr<Pool> RecycleBinForGameObject(const Engine::SceneObject& go);

    /// Authored as the pool itself. It is shared so that a pool outlasts a callback that removes it.
    struct Entry {
        void Bind(Engine::Fields& fields) { pool->Bind(fields); }
        std::shared_ptr<Pool> pool = std::make_shared<Pool>();
    };
    std::vector<Entry> recycleBinCollection;

private:
    void Created() override;
    void SetUp(const std::shared_ptr<Pool>& pool);
    std::shared_ptr<Pool> BinOf(int gameObjectInstanceId) const;
    static Engine::SceneObject* Spawn(int gameObjectInstanceId, Engine::Vec3 position, Engine::Quat rotation);
    Engine::Routine CullEvery(float seconds);

    float cullExcessObjectsInterval = 10; // game seconds; 0 for never
    bool persistBetweenScenes = false;
    std::map<int, std::shared_ptr<Pool>> _instanceIdToRecycleBin;
    std::map<std::string, int, std::less<>> _poolNameToInstanceId;
};

} // namespace Assets::Tool::Pools

namespace Tool {
using Assets::Tool::Pools::Pool;
using Assets::Tool::Pools::Pools;
} // namespace Tool
