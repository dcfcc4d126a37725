#pragma once

#include <cstdint>
#include <functional>

// All that the rules leave to chance. The engine supplies it, in BingGo/Chance.cpp.
namespace BINGGOGAME {

/// Gives every device the same numbers for the same seed.
struct Generator {
    /// From `min` up to but not including `max`. It draws even from a range of one value.
    std::function<int(int min, int max)> Next;
};

Generator SeededGenerator(int seed);
/// It takes nothing from any `Generator`.
int64_t NewIdentifier();

} // namespace BINGGOGAME
