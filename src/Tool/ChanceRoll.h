#pragma once

#include <vector>

namespace Assets::Scripts::Tool {

/// Chooses among possibilities at random, in proportion to their weights. They are numbered in the order added.
class ChanceRoll {
public:
    /// With `takeAway`, no possibility comes out twice.
    explicit ChanceRoll(bool takeAway = false) : takeAwayPossibilityAfterRoll(takeAway) {}

    /// The larger `rarity` is, the more likely.
    void Add(float rarity) { list.push_back({Count(), rarity}); }
    /// Those that were taken away count too.
    int Count() const { return static_cast<int>(list.size()); }
    /// Draws from the engine's global generator. -1 if there is nothing left to choose.
    int Roll();

private:
    struct Possibility {
        int index;
        float rarity;
        bool finished = false;
    };

    /// A possibility's stretch of the number line, both ends included.
    struct Thing {
        float from, to;
        Possibility pos;
    };

    std::vector<Possibility> list;
    bool takeAwayPossibilityAfterRoll;
};

} // namespace Assets::Scripts::Tool

namespace Tool {
using Assets::Scripts::Tool::ChanceRoll;
}
