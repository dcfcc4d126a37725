/*
 * Finds scene objects and changes scenes. Load only records a request in the SceneSwitcher, where
 * a later one overwrites an earlier one. SwitchIfRequested builds the requested scene, clears the
 * old one, adds the new and raises loaded; a std::exception on the way leads to failed.
 */
#include "Engine/Scene/Scenes.h"

#include "Engine/Content/Library.h"
#include "Engine/Core/Log.h"
#include "Engine/Os/Preferences.h"

namespace Engine {
namespace {

SceneObject* FindActive(SceneObject& object, std::string_view path)
{
    // An inactive object hides its whole subtree from the search.
    if (!object.IsActiveInScene())
        return nullptr;

    const size_t slash = path.find('/');
    if (object.Name() == path.substr(0, slash)) {
        SceneObject* found = slash == path.npos ? &object : object.FindChild(path.substr(slash + 1));
        if (found && found->IsActiveInScene())
            return found;
    }
    for (SceneObject& child : object.Children()) {
        if (SceneObject* found = FindActive(child, path))
            return found;
    }
    return nullptr;
}

} // namespace

void Scenes::Load(std::string_view path)
{
    // Cuts at the first dot after the last slash: "Assets/v1.2/Main.scene" becomes
    // "Assets/v1.2/Main". Without a slash, rfind gives npos, and adding 1 wraps it to 0.
    SceneSwitcher::Get().requested = path.substr(0, path.find('.', path.rfind('/') + 1));
}

bool Scenes::IsChanging()
{
    return SceneSwitcher::Get().requested.has_value();
}

Signal<const std::string&>& Scenes::Loaded()
{
    return SceneSwitcher::Get().loaded;
}

Signal<const std::string&>& Scenes::Failed()
{
    return SceneSwitcher::Get().failed;
}

const std::string& Scenes::Current()
{
    return SceneSwitcher::Get().current;
}

void Scenes::KeepAcrossScenes(SceneObject& object)
{
    World::Get().KeepAcrossScenes(object);
}

SceneObject* Scenes::FindObject(std::string_view path)
{
    for (SceneObject& root : World::Get().Roots()) {
        if (SceneObject* found = FindActive(root, path))
            return found;
    }
    return nullptr;
}

void SceneSwitcher::SwitchIfRequested()
{
    if (!requested)
        return;

    // Taken out first, so a Load called during the switch stays as a new request.
    const std::string path = *std::exchange(requested, std::nullopt);
    try {
        Library::Get().ReleaseUnused();
        // Built before the old scene is cleared, so a failure here leaves that scene in place.
        const std::unique_ptr<SceneObject> scene = Library::Get().BuildScene(path);
        World::Get().Clear(World::Clearing::Scene);
        Preferences::Save();
        current = path;
        ++switches;
        World::Get().AddScene(*scene);
        Log::Info("loaded {}", path);
        loaded(path);
        return;
    } catch (const std::exception& exception) {
        Log::Error("loading {}: {}", path, exception.what());
    }
    failed(path);
}

} // namespace Engine
