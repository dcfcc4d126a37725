#pragma once

namespace BrenkoGameSDK::Games::SquareRoad {

/// Makes the game known to the platform, and its components to the engine.
void Register();

} // namespace BrenkoGameSDK::Games::SquareRoad
