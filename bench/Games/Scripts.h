#pragma once

namespace Bench {

/// Adds the cases that load and play each of the games.
void AddGames();

} // namespace Bench
