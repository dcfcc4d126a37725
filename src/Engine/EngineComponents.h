#pragma once

namespace Engine {

/// Lets content name the engine's own components.
void RegisterEngineComponents();

} // namespace Engine
