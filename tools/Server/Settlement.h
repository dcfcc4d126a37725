#pragma once

#include "Protocol/protocol.pb.h"

#include <array>
#include <optional>

namespace Server {

/// The values of `playerResult`.
enum class Outcome { Win = 1, Loss = 2, Draw = 3 };

Outcome Compare(int own, int other);

using Awards = google::protobuf::RepeatedPtrField<protocol::PlayerAwardDTO>;

Awards AwardsFor(Outcome outcome);
Awards PracticeAwards();

/// What one device says of a duel's end.
struct DuelReport {
    int remainingRounds = 0;
    std::array<int, 2> hp{}; // by seat
    std::int64_t winner = 0; // a user id; while both sides live, each device names the other

    static std::optional<DuelReport> Parse(const std::string& json);
};

} // namespace Server
