#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace Server {

using Duration = std::chrono::milliseconds;

struct Options {
    /// Images are served on the next port up. With 0, both are whichever ports are free.
    std::uint16_t port = 54887;
    /// Seconds of play, in place of each game's own.
    std::optional<int> duration;
    /// The seed of every match, and of what the stand-ins do.
    std::optional<int> seed;

    Duration matchLimit{30'000};    // after which a client gives up matching
    Duration standInWait{3000};     // until a lone player gets a stand-in opponent
    Duration matchReveal{3000};     // from the match result to the start
    Duration roomReveal{5000};      // the same in a custom room, whose prizes are shown first
    Duration standInFinish{2000};   // how much longer than its opponent a stand-in plays
    Duration standInThink{1400};    // from the opening of its turn in a duel to its chain
    Duration reconnectWait{10'000}; // how long a seat is kept for a player without a connection
    Duration reportWait{15'000};    // how long a duel's first end report waits for the second
};

} // namespace Server
