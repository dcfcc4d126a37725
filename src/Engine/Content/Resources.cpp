/*
 * Passes requests for content on to the `Library`. Whatever is loaded right away also goes through
 * `Hold`, so it stays loaded when the caller drops it.
 */
#include "Engine/Content/Resources.h"

#include "Engine/Content/Library.h"

namespace Engine::Resources {

SpritePtr LoadSprite(std::string_view path)
{
    return Library::Get().Hold(Library::Get().FindSprite(path));
}

std::vector<SpritePtr> LoadSprites(std::string_view folder)
{
    // The closing slash keeps "ui" from matching "uikit/ok".
    const std::string prefix = folder.ends_with('/') ? std::string(folder) : std::string(folder) + '/';
    std::vector<SpritePtr> sprites;
    for (const std::string& path : Library::Get().Paths(Library::kSprites)) {
        // Another slash after the prefix means a subfolder: "ui/ok" is taken, "ui/icons/ok" is
        // not.
        if (path.starts_with(prefix) && path.find('/', prefix.size()) == path.npos)
            sprites.push_back(LoadSprite(path));
    }
    return sprites;
}

AudioClipPtr LoadClip(std::string_view path)
{
    return Library::Get().Hold(Library::Get().FindClip(path));
}

Template LoadTemplate(std::string_view path)
{
    return Library::Get().Hold(Library::Get().FindTemplate(path));
}

void LoadTemplateAsync(Owner owner, std::string path, std::function<void(const Template&)> done)
{
    // Loads nothing yet, so a broken template does not throw to this caller.
    Library::Get().Request({owner, std::move(path), std::move(done)});
}

void ReadTable(std::string_view path, const std::function<void(Fields&)>& read)
{
    Library::Get().ReadTable(path, read);
}

} // namespace Engine::Resources
