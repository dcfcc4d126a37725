#pragma once

#include "Engine/Content/Resources.h"
#include "Engine/Core/Service.h"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <set>

namespace Engine {

using Json = nlohmann::json;

/// The baked assets, and those of them that are loaded. Games use it through Resources.h.
class Library : public Service<Library> {
public:
    // The sections of the baked index.
    static constexpr const char* kSprites = "sprites";
    static constexpr const char* kClips = "clips";
    static constexpr const char* kTemplates = "templates";
    static constexpr const char* kTables = "tables";
    static constexpr const char* kScenes = "scenes";
    static constexpr const char* kFonts = "fonts";

    explicit Library(std::string folder);
    ~Library();

    /// Sorted.
    std::vector<std::string> Paths(const char* section) const;
    /// Throws if there is none.
    std::string FileOf(const char* section, std::string_view path) const;
    /// Adds a scene, template or table that has no file, as tests need them.
    void Define(const char* section, const std::string& path, std::string text);

    SpritePtr FindSprite(std::string_view path);
    AudioClipPtr FindClip(std::string_view path);
    Template FindTemplate(std::string_view path);
    /// A nameless object outside the world, whose children are the scene's roots.
    std::unique_ptr<SceneObject> BuildScene(std::string_view path);
    void ReadTable(std::string_view path, const std::function<void(Fields&)>& read);

    std::vector<SpritePtr> LoadedSprites() const;
    /// Grows with each sprite that is loaded.
    int SpriteLoads() const { return m_SpriteLoads; }

    /// Keeps a resource loaded until the next ReleaseUnused, though nobody else holds it.
    template <class T>
    std::shared_ptr<T> Hold(std::shared_ptr<T> resource)
    {
        m_Held.insert(resource);
        return resource;
    }
    void ReleaseUnused();

    struct TemplateRequest {
        Owner owner;
        std::string path;
        std::function<void(const Template&)> done;
    };
    void Request(TemplateRequest request) { m_Requests.push_back(std::move(request)); }
    void CompleteRequests();

private:
    template <class T>
    using Cache = std::map<std::string, std::weak_ptr<const T>, std::less<>>;

    template <class T, class Loader>
    std::shared_ptr<const T> Find(Cache<T>& cache, const char* section, std::string_view path, Loader load);
    const Json* FindEntry(const char* section, std::string_view path) const;
    template <class Reader>
    auto Read(const char* section, std::string_view path, Reader read);
    /// The object with every "from" in it replaced by the template that it names. Errors name it by its path.
    Json Expand(Json object, const std::string& parentPath);

    std::string m_Folder;
    std::unique_ptr<Json> m_Index;
    Cache<Sprite> m_Sprites;
    int m_SpriteLoads = 0;
    Cache<AudioClip> m_Clips;
    Cache<SceneObject> m_Templates;
    std::set<std::shared_ptr<const void>> m_Held;
    std::vector<const Json*> m_BeingRead; // index entries, outermost first
    std::vector<TemplateRequest> m_Requests;
};

} // namespace Engine
