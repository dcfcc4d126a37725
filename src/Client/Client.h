#pragma once

namespace Client {

/// Registers the component types and the games of this client. It needs no Runtime, and may be called again.
void Register();

/// Registers, and asks the running engine for the first scene.
void Start();

} // namespace Client
