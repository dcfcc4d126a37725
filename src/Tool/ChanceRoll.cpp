/*
 * Lays the weights of the unfinished possibilities end to end on a line from 0 and picks the one
 * whose stretch a uniform draw hits.
 */
#include "Tool/ChanceRoll.h"

#include "Engine/Core/Random.h"

namespace Assets::Scripts::Tool {

int ChanceRoll::Roll()
{
    std::vector<Thing> things;
    float total = 0;
    for (const Possibility& possibility : list) {
        if (!possibility.finished) {
            things.push_back({total, total + possibility.rarity, possibility});
            total = things.back().to;
        }
    }

    // Weights 1 and 3 give the stretches 0 to 1 and 1 to 4, so a draw of 2.5 picks the second.
    const float draw = Engine::Random::Float(0, total);
    for (const Thing& thing : things) {
        if (draw >= thing.from && draw <= thing.to) {
            list[thing.pos.index].finished = takeAwayPossibilityAfterRoll;
            return thing.pos.index;
        }
    }
    return -1;
}

} // namespace Assets::Scripts::Tool
