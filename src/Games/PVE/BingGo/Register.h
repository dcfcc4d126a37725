#pragma once

namespace BINGGOGAME {

/// Makes the game known to the platform, and its components to the engine.
void Register();

} // namespace BINGGOGAME
