#pragma once

#include "Engine/Content/Library.h"

namespace Engine {

/// Builds and links the objects that the JSON describes, outside every scene.
std::unique_ptr<SceneObject> BuildTree(const Json& object);

/// Lays `changes` over the description of an object. Components are matched by type and children by name; those
/// without a match are added, and those that say `"remove": true` are taken out.
void Override(Json& object, Json changes);

} // namespace Engine
