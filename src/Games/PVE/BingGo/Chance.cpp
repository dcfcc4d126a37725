/*
 * Supplies random numbers that repeat for the same seed, and 64-bit identifiers cut from a UUID.
 */
#include "Games/PVE/BingGo/Rules/Chance.h"

#include "Engine/Core/Random.h"

namespace BINGGOGAME {

Generator SeededGenerator(int seed)
{
    return {[random = Engine::SeededRandom(seed)](int min, int max) mutable { return random.Next(min, max); }};
}

// The first eight bytes of a UUID, lowest first.
int64_t NewIdentifier()
{
    std::string digits = Engine::Random::UniqueId();
    std::erase(digits, '-');
    uint64_t id = 0;
    // Two hex digits make a byte: "0a1b" at the front gives 0x1b0a in the lowest two.
    for (size_t byte = 0; byte < sizeof id; ++byte)
        id |= std::stoull(digits.substr(2 * byte, 2), nullptr, 16) << 8 * byte;
    return static_cast<int64_t>(id);
}

} // namespace BINGGOGAME
