/*
 * Plays all the games round after round in one process, and checks that the runtime's counts
 * return to those of the first round and that the heap hardly grows. Each play goes from request
 * to result and back to the host before the next begins. The heap is judged only after the last
 * round, and not at all under a sanitizer or after a failure.
 */
#include "Engine/Drawing/Display.h"
#include "Engine/Drawing/Pixels.h"
#include "Robustness/ServedStage.h"

#include <malloc.h>

#include <iostream>

using Testing::Road;

namespace {

// A sanitizer is slow, has a heap of its own, and finds lost memory by itself.
constexpr bool kIsSanitized = __has_feature(address_sanitizer) || __has_feature(thread_sanitizer);
constexpr int kRounds = kIsSanitized ? 2 : 25;
constexpr int kPlaySeconds = 20;

int64_t BytesInUse()
{
    // Large blocks that malloc maps directly are counted in `hblkhd` and not in `uordblks`, so the
    // sum needs both.
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<int64_t>(heap.uordblks + heap.hblkhd);
}

class Soak : public Testing::ServedStage {
protected:
    Soak() : ServedStage(Forgetful(Hurried(kPlaySeconds))) {}

    /// The server shares the heap that is measured.
    static Server::Options Forgetful(Server::Options options)
    {
        options.reconnectWait = options.reportWait = {};
        return options;
    }

    void Play(const Testing::ListedGame& game, Road road, bool isDrawn)
    {
        SCOPED_TRACE(game.id);
        gameIcon = server.IconUrl(game.id);
        // The server refuses to start a duel as a practice, so a duel takes the match road
        // instead.
        Start(game.id, game.isDuel && road == Road::Practice ? Road::Match : road);
        PlayAtRandom(kPlaySeconds / 2.0);
        if (isDrawn)
            Engine::Display::Get().Capture();
        ASSERT_NO_THROW(PlayToTheResult());
        Leave();
        ASSERT_THAT(Testing::TakeErrors(), testing::IsEmpty());
    }
};

TEST_F(Soak, EveryRoundOfAllTheGamesLeavesWhatTheFirstLeft)
{
    constexpr Road kRoads[] = {Road::Match, Road::Practice, Road::Room};
    const std::vector<Testing::ListedGame>& games = Testing::GameTable();
    std::optional<Engine::RuntimeStats> first;
    std::vector<int64_t> bytes;
    for (int round = 0; round < kRounds && !HasFailure(); ++round) {
        SCOPED_TRACE(fmt::format("round {}", round + 1));
        // The road shifts by one each round: game 2 gets road 2, a room, in round 0, and (1 + 2) %
        // 3 = 0, a match, in round 1.
        for (size_t i = 0; i < games.size(); ++i)
            Play(games[i], kRoads[(round + i) % std::size(kRoads)], round == 0 || round % games.size() == i);

        Engine::Display::Get().Capture();
        first = first.value_or(runtime.Stats());
        EXPECT_EQ(runtime.Stats(), *first);
        bytes.push_back(BytesInUse());
    }
    if (kIsSanitized || HasFailure())
        return;
    std::cout << "Bytes in use after each round: " << testing::PrintToString(bytes) << '\n';

    // A list's capacity grows whenever a frame is busier than all before it. A leak grows in most rounds.
    constexpr int64_t kMostInAll = 2 << 20, kMostInAUsualRound = 8 << 10;
    std::vector<int64_t> growth;
    for (size_t round = 1; round < bytes.size(); ++round)
        growth.push_back(bytes[round] - bytes[round - 1]);
    // The median of 24 growths, at index 12, ignores a few busy rounds but rises above 8 KiB if
    // most rounds leak that much. The total, at most 2 MiB, catches rare large growth.
    std::ranges::sort(growth);
    EXPECT_LT(growth[growth.size() / 2], kMostInAUsualRound);
    EXPECT_LT(bytes.back() - bytes.front(), kMostInAll);
}

} // namespace
