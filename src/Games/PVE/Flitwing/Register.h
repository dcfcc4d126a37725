#pragma once

namespace Flitwing {

/// Makes the game known to the platform, and its components to its scene.
void Register();

} // namespace Flitwing
