#pragma once

namespace Synthetic2048 {

/// Makes the fruit-merge game known to the platform, and its components to its scene.
void Register();

} // namespace Synthetic2048
