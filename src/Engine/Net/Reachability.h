#pragma once

namespace Engine {

/// Whether the device is on a network, local or a carrier's. It sends nothing, so it knows nothing of what lies beyond.
bool IsNetworkReachable();

} // namespace Engine
