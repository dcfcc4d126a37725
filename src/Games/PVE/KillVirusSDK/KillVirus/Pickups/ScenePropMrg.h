#pragma once

#include "Tool/Singleton.h"

namespace KillVirus {

/// Knows the pickups that are lying in the scene.
class ScenePropMrg final : public Tool::Singleton<ScenePropMrg> {
public:
    void Add(Engine::SceneObject& prop) { _propObjects.emplace_back(prop); }
    void Remove(const Engine::SceneObject& prop);
    /// Forgets the pickup and returns it to its pool.
    void Retire(Engine::SceneObject& prop);
    /// Returns them all to their pool.
    void RemoveAll();

private:
    std::vector<Engine::LifeRef<Engine::SceneObject>> _propObjects;
};

} // namespace KillVirus
