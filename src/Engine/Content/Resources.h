#pragma once

#include "Engine/Content/Fields.h"

/// Content by its resource path: its place below any `Resources/` folder, without the extension. What is asked for
/// here stays loaded until the scene changes. A path with nothing behind it answers null; broken content throws a
/// ContentError.
namespace Engine::Resources {

SpritePtr LoadSprite(std::string_view path);
/// The sprites directly in a folder, sorted by name.
std::vector<SpritePtr> LoadSprites(std::string_view folder);
AudioClipPtr LoadClip(std::string_view path);
Template LoadTemplate(std::string_view path);
/// Calls back at the start of the next frame, unless `owner` is gone by then.
void LoadTemplateAsync(Owner owner, std::string path, std::function<void(const Template&)> done);

void ReadTable(std::string_view path, const std::function<void(Fields&)>& read);

/// Reads "<path>.table.json" into a record that has a `Bind`, or a list of them. A missing table throws too.
template <class T>
T LoadTable(std::string_view path)
{
    T table{};
    ReadTable(path, [&](Fields& fields) { fields.Visit(table); });
    return table;
}

} // namespace Engine::Resources

namespace Engine {

/// Its text names the file, the object and the field.
struct ContentError : std::runtime_error {
    using runtime_error::runtime_error;
};

} // namespace Engine
