#pragma once

#include "Engine/Core/Signal.h"
#include "Engine/Scene/World.h"

#include <optional>

namespace Engine {

namespace Scenes {

/// Replaces the scene at the end of this frame; of several requests the last one counts. The path is that of the
/// file, from "Assets/", with or without an extension. A scene that cannot be loaded is logged, and the old one stays.
void Load(std::string_view path);
/// Whether a scene is to replace the current one at the end of this frame.
bool IsChanging();
/// Raised with the path, less its extension, once the new scene's `Created` and `Activated` hooks have run.
Signal<const std::string&>& Loaded();
/// Raised with the path, less its extension, when the scene could not be loaded, or a listener of `Loaded` threw.
Signal<const std::string&>& Failed();
/// Empty before the first scene.
const std::string& Current();

/// Makes the object a root that scene changes leave alone.
void KeepAcrossScenes(SceneObject& object);

/// The first active object, depth first, with that name; "Header/Exit" goes on from there to a child.
SceneObject* FindObject(std::string_view path);

/// The components of that type on active objects, depth first.
template <class T>
std::vector<T*> FindAll()
{
    std::vector<T*> all;
    for (SceneObject& root : World::Get().Roots()) {
        root.Walk([&](SceneObject& object) {
            if (object.IsActiveInScene()) {
                for (T* found : object.FindAll<T>())
                    all.push_back(found);
            }
        });
    }
    return all;
}

template <class T>
T* Find()
{
    const std::vector<T*> all = FindAll<T>();
    return all.empty() ? nullptr : all.front();
}

} // namespace Scenes

/// Carries out the requests of `Scenes::Load`.
class SceneSwitcher : public Service<SceneSwitcher> {
public:
    void SwitchIfRequested();

    std::optional<std::string> requested;
    std::string current;
    int switches = 0;
    Signal<const std::string&> loaded;
    Signal<const std::string&> failed;
};

} // namespace Engine
