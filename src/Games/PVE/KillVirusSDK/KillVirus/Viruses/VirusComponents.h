#pragma once

namespace KillVirus {

/// Lets content name the viruses, their spawner and their effects.
void RegisterVirusComponents();

} // namespace KillVirus
