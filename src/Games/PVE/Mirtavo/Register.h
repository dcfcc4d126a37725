#pragma once

namespace Mirtavo {

/// Makes the game known to the platform, and its components to the engine.
void Register();

} // namespace Mirtavo
