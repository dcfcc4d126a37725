/*
 * Finds baked assets through an index that is read once. The caches hold weak pointers, so a
 * resource goes when its last holder does, unless `Hold` keeps it until `ReleaseUnused`. Templates
 * and scenes are parsed, have their "from" entries merged in as JSON, and are only then built into
 * objects. Asynchronous requests wait in a queue for `CompleteRequests`.
 */
#include "Engine/Content/Library.h"

#include "Engine/Audio/AudioClip.h"
#include "Engine/Content/JsonFields.h"
#include "Engine/Content/TreeBuilder.h"
#include "Engine/Core/Log.h"
#include "Engine/Drawing/Sprite.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace Engine {
namespace {

template <class Source>
Json Parse(Source&& source)
{
    return Json::parse(std::forward<Source>(source), nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
}

template <glm::length_t N>
glm::vec<N, float> VectorOr(const Json& entry, const char* key, float fallback)
{
    // A missing key leaves the fallback in all components, while a list that is too short throws
    // at `at`.
    glm::vec<N, float> vector(fallback);
    for (int i = 0; i < N && entry.contains(key); ++i)
        vector[i] = entry[key].at(i);
    return vector;
}

} // namespace

Library::Library(std::string folder) : m_Folder(std::move(folder))
{
    std::ifstream index(m_Folder + "/index.json");
    if (!index)
        throw ContentError(fmt::format("there are no baked assets in {}", m_Folder));
    m_Index = std::make_unique<Json>(Parse(index));
}

// Defined here because the header only has a forward declaration of `Json`, and destroying
// `m_Index` needs the whole type.
Library::~Library() = default;

std::vector<std::string> Library::Paths(const char* section) const
{
    std::vector<std::string> paths;
    for (const auto& entry : m_Index->at(section).items())
        paths.push_back(entry.key());
    return paths;
}

const Json* Library::FindEntry(const char* section, std::string_view path) const
{
    const Json& entries = m_Index->at(section);
    const auto entry = entries.find(path);
    return entry == entries.end() ? nullptr : &*entry;
}

std::string Library::FileOf(const char* section, std::string_view path) const
{
    const Json* entry = FindEntry(section, path);
    if (!entry)
        throw ContentError(fmt::format("\"{}\" is not among the {}", path, section));
    return m_Folder + '/' + entry->at("file").get<std::string>();
}

// The path doubles as the file name in errors, and `Read` prefers the text to a file. Dropping the
// cached template makes the next find read the new text; copies of the pointer that are already
// held keep the old tree.
void Library::Define(const char* section, const std::string& path, std::string text)
{
    (*m_Index)[section][path] = {{"file", path}, {"text", std::move(text)}};
    m_Templates.erase(path);
}

template <class T, class Loader>
std::shared_ptr<const T> Library::Find(Cache<T>& cache, const char* section, std::string_view path, Loader load)
{
    if (const auto cached = cache.find(path); cached != cache.end() && !cached->second.expired())
        return cached->second.lock();

    const Json* entry = FindEntry(section, path);
    if (!entry)
        return nullptr;
    // Loading a template can come back here for another one that its fields name. If it throws,
    // nothing is cached and the next call tries again.
    std::shared_ptr<const T> resource = load(*entry);
    cache[std::string(path)] = resource;
    return resource;
}

template <class Reader>
auto Library::Read(const char* section, std::string_view path, Reader read)
{
    // Throws for an unknown path, so the entry below is never null.
    const std::string file = FileOf(section, path);
    const Json* entry = FindEntry(section, path);
    // If A is made from B and B from A, reading A meets A again while it is still on the stack. A
    // template field counts as well, since the tree is built inside the read.
    if (std::find(m_BeingRead.begin(), m_BeingRead.end(), entry) != m_BeingRead.end())
        throw ContentError(fmt::format("\"{}\" contains itself", path));

    m_BeingRead.push_back(entry);
    try {
        auto result =
            read(entry->contains("text") ? Parse(entry->at("text").get<std::string>()) : Parse(std::ifstream(file)));
        m_BeingRead.pop_back();
        return result;
    } catch (const std::exception& exception) {
        // Without this pop a failed entry would seem to contain itself at the next try.
        m_BeingRead.pop_back();
        throw ContentError(fmt::format("{}: {}", entry->at("file").get<std::string>(), exception.what()));
    }
}

SpritePtr Library::FindSprite(std::string_view path)
{
    return Find(m_Sprites, kSprites, path, [&](const Json& entry) {
        ++m_SpriteLoads;
        const Sprite::Shape shape{VectorOr<2>(entry, "size", 0), VectorOr<2>(entry, "pivot", 0.5f),
                                  VectorOr<4>(entry, "border", 0)};
        return Sprite::FromFile(std::string(path), FileOf(kSprites, path), shape);
    });
}

std::vector<SpritePtr> Library::LoadedSprites() const
{
    std::vector<SpritePtr> sprites;
    // Entries whose sprite is gone stay in the cache, so each has to be locked to see if it is
    // still there.
    for (const auto& [path, cached] : m_Sprites) {
        if (SpritePtr sprite = cached.lock())
            sprites.push_back(std::move(sprite));
    }
    return sprites;
}

AudioClipPtr Library::FindClip(std::string_view path)
{
    return Find(m_Clips, kClips, path,
                [&](const Json&) { return std::make_shared<AudioClip>(std::string(path), FileOf(kClips, path)); });
}

Template Library::FindTemplate(std::string_view path)
{
    return Find(m_Templates, kTemplates, path, [&](const Json&) {
        return Read(kTemplates, path, [&](Json object) {
            // Adds a name only if the file has none: "enemies/Bat" becomes "Bat", and a path
            // without a slash is used whole.
            object.emplace("name", path.substr(path.rfind('/') + 1));
            return BuildTree(Expand(std::move(object), ""));
        });
    });
}

std::unique_ptr<SceneObject> Library::BuildScene(std::string_view path)
{
    return Read(kScenes, path, [&](Json objects) {
        if (!objects.is_array())
            throw ContentError("a scene is a list of objects");
        // The nameless root adds nothing to the paths in errors, which start at the scene's own
        // objects.
        return BuildTree(Expand({{"name", ""}, {"children", std::move(objects)}}, ""));
    });
}

void Library::ReadTable(std::string_view path, const std::function<void(Fields&)>& read)
{
    Read(kTables, path, [&](const Json& table) {
        // A table belongs to no object, so a reference in it is an error unless it is null.
        JsonFields(table, nullptr).Read(read);
        // `Read` stores what its reader returns, so it has to return something.
        return true;
    });
}

Json Library::Expand(Json object, const std::string& parentPath)
{
    // Nothing is built yet, so an error names the object by the path that it is going to have.
    std::string path = parentPath;
    // Takes `path` by reference, so an error is blamed on whatever `place` has set by then.
    const auto blaming = [&](std::string_view field, auto action) {
        try {
            return action();
        } catch (const std::exception& exception) {
            throw ContentError(fmt::format("{}: field \"{}\": {}", path, field, exception.what()));
        }
    };
    if (!object.is_object())
        blaming("children", [] { throw ContentError("expected a list of objects"); });

    const auto place = [&](std::string name) {
        path = parentPath.empty() ? name : parentPath + '/' + name;
        return name;
    };
    std::string name = place(blaming("name", [&] { return object.value("name", std::string("Object")); }));
    const std::string from = blaming("from", [&] { return object.value("from", std::string()); });
    // An unnamed object made from "enemies/Bat" is called "Bat" rather than "Object".
    if (!from.empty() && !object.contains("name"))
        name = place(from.substr(from.rfind('/') + 1));

    if (!from.empty()) {
        // `Override` takes a change that still has a "from" for a full replacement, which would
        // throw the base away.
        object.erase("from");
        Json base = blaming("from", [&] {
            return Read(kTemplates, from, [&](Json each) {
                // The name is only a default: one in the template beats it, and one on this object
                // beats both when it is merged.
                each.emplace("name", name);
                return Expand(std::move(each), "");
            });
        });
        Override(base, std::move(object));
        object = std::move(base);
    }
    if (object.contains("children")) {
        Json& children = object["children"];
        if (!children.is_array())
            blaming("children", [] { throw ContentError("expected a list of objects"); });
        // Inherited children were expanded with the base and have no "from" left, so only those
        // that this object adds or replaces are read now.
        for (Json& child : children)
            child = Expand(std::move(child), path);
    }
    return object;
}

void Library::ReleaseUnused()
{
    // Gives up the library's own hold only; what others still hold stays loaded and cached.
    m_Held.clear();
}

void Library::CompleteRequests()
{
    // The queue is emptied first, so a request made by a callback waits for the next call and does
    // not disturb this loop.
    for (const TemplateRequest& request : std::exchange(m_Requests, {})) {
        try {
            // A path with no template calls back with null. An exception, from the load or from
            // the callback, is logged and the other requests go on.
            if (!request.owner.IsGone())
                request.done(Hold(FindTemplate(request.path)));
        } catch (const std::exception& exception) {
            Log::Error("loading {}: {}", request.path, exception.what());
        }
    }
}

} // namespace Engine
