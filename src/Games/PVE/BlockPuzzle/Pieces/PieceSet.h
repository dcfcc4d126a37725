#pragma once

#include "Engine/Content/Handles.h"

#include <string_view>
#include <vector>

namespace BlockPuzzle {

/// Builds a template for every orientation of every drawing in a table of pieces. They are named after the drawing and
/// numbered: "Hook_0" to "Hook_7". The scene's GameBlockColors gives them their pictures.
std::vector<Engine::Template> BuildPieceTemplates(std::string_view table);

} // namespace BlockPuzzle
