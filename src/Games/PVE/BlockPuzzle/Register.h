#pragma once

namespace BlockPuzzle {

/// Makes both boards known to the platform, and their components to the engine.
void Register();

} // namespace BlockPuzzle
