#include "Robustness/ServedStage.h"

using namespace testing;
using Testing::Road;
using Testing::TakeErrors;

namespace {

namespace Id = Protocol::MessageId;

enum class Mishap {
    Cut,        // with the message that is under way
    Outage,     // a cut, after which nobody answers
    Stall,      // for longer than the time between two pings
    Silence,    // for good, which only the check on coming to the foreground finds out
    Background, // with a sound line
    Nonsense,   // sound frames that hold no message
    BadLength,  // after which nothing can be read
    LongLength, // which swallows all that follows
    Refusal,
};

void PrintTo(Mishap mishap, std::ostream* out)
{
    *out << Engine::NameOf(mishap);
}

struct Trip {
    Road road;
    const char* game;

    friend void PrintTo(const Trip& trip, std::ostream* out) { *out << trip.game << '_' << Engine::NameOf(trip.road); }
};

using Case = std::tuple<Trip, Mishap>;

class BadConnection : public Testing::ServedStage, public WithParamInterface<Case> {
protected:
    BadConnection() : ServedStage(Hurried(/*playSeconds=*/1)) {}

    void Suffer()
    {
        switch (mishap) {
        case Mishap::Outage: line.StopListening(); [[fallthrough]];
        case Mishap::Cut: return line.Cut();
        case Mishap::Silence: Run(3); return VisitBackground(60);
        case Mishap::Stall: Run(20); break;
        case Mishap::Background: VisitBackground(60); break;
        case Mishap::Nonsense: TellNonsense(); break;
        case Mishap::BadLength: line.TellClient({0xff, 0xff, 0xff, 0xfe}); break;
        case Mishap::Refusal: return PushError();
        case Mishap::LongLength:
            line.TellClient({0x00, 0x08, 0x00, 0x00});
            line.Resume();
            Run(3);
            return VisitBackground(60);
        }
        line.Resume();
    }

    void TellNonsense()
    {
        line.TellClient({0, 0, 0, 0});
        line.TellClient({0, 0, 0, 2, 'h', 'i'});
        for (const int32_t id : {Id::Pong, Id::TokenLoginResp, Id::MatchCancelResp, Id::MatchResultResp,
                                 Id::PractiseStartResp, Id::PvpGameStartResp, Id::PvpGameOverResp, 77777})
            line.TellClient(id, {0x1a, 0x7f, 0xff, 0xff});
    }

    bool HasEnded() const
    {
        if (mishap == Mishap::Outage || mishap == Mishap::Refusal)
            return ShowsError();
        // A player who has finished and then enters the room again gets a new game, not the old one's result.
        return trip.road == Road::Room ? ShowsResult() : ShowsFinalResult();
    }

    const Trip trip = std::get<Trip>(GetParam());
    const Mishap mishap = std::get<Mishap>(GetParam());
};

// Each flow meets the mishap one message later than the last, until one gets through without it.
TEST_P(BadConnection, AtAnyStepEndsInOneReturnAndTheNextGamePlays)
{
    int step = 0;
    for (bool isThrough = false; !isThrough && !HasFailure(); ++step) {
        SCOPED_TRACE(fmt::format("after {} messages", step));
        line.StallAfter(step);
        Request(trip.game, trip.road);
        Await([&] { return line.IsStalled() || ShowsFinalResult(); });
        isThrough = !line.IsStalled();
        if (!isThrough) {
            Suffer();
            ASSERT_NO_THROW(Await([&] { return HasEnded(); }));
        }
        EXPECT_TRUE(HasStarted() || ShowsError());
        Leave();
        EXPECT_THAT(TakeErrors(), Each(AnyOf(StartsWith("tcp:"), StartsWith("Dropping a"))));
    }
    EXPECT_GT(step, 7);
}

std::string NameOfCase(const TestParamInfo<Case>& info)
{
    const auto& [trip, mishap] = info.param;
    return PrintToString(trip) + '_' + PrintToString(mishap);
}

INSTANTIATE_TEST_SUITE_P(, BadConnection,
                         Combine(Values(Trip{Road::Practice, "FLITWING"}, Trip{Road::Match, "FLITWING"},
                                        Trip{Road::Room, "FLITWING"}, Trip{Road::Match, "ZARQUAD"}),
                                 Values(Mishap::Cut, Mishap::Outage, Mishap::Stall, Mishap::Silence, Mishap::Background,
                                        Mishap::Nonsense, Mishap::BadLength, Mishap::LongLength, Mishap::Refusal)),
                         NameOfCase);

} // namespace
