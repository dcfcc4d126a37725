#include "Engine/Os/Device.h"
#include "Robustness/ServedStage.h"

using namespace testing;
using Testing::Road;

namespace {

namespace Id = Protocol::MessageId;

constexpr int kPlaySeconds = 12;
/// Seconds after the start: its own frame and the next two, the opening, play, and the time running out.
constexpr double kMoments[] = {0, 0.02, 0.04, 0.5, 1.5, 4, 8, kPlaySeconds, kPlaySeconds + 1.5};

class Interruption : public Testing::ServedStage, public WithParamInterface<Testing::ListedGame> {
protected:
    Interruption() : ServedStage(Hurried(kPlaySeconds)) {}

    /// Plays a match up to each moment, and leaves the game running behind what `interrupt` has brought up.
    void AtEachMoment(const std::function<void()>& interrupt)
    {
        for (const double moment : kMoments) {
            SCOPED_TRACE(fmt::format("{} s after the start", moment));
            Start(GetParam().id, Road::Match);
            moment < 0.1 ? Run(moment) : PlayAtRandom(moment);
            // Every other time it finds a finger on the screen.
            if (m_IsHolding = !m_IsHolding && !ShowsResult(); m_IsHolding)
                Press(monkey.Next().front() * Engine::Screen::Size());
            ASSERT_NO_THROW(interrupt());
            if (m_IsHolding)
                Release();
            Run(static_cast<double>(monkey.Below(3)));
            Leave();
            ASSERT_THAT(Testing::TakeErrors(), Each(StartsWith("tcp:")));
        }
        Start(GetParam().id, Road::Match);
        PlayToTheResult();
        Leave();
    }

    protocol::PvpGameStartResp TheStart() const
    {
        return line.Last<protocol::PvpGameStartResp>(Id::PvpGameStartResp).value();
    }

private:
    bool m_IsHolding = false;
};

TEST_P(Interruption, ByTheSettlement)
{
    AtEachMoment([&] {
        protocol::PvpGameOverResp result;
        result.set_roomno(TheStart().roomno());
        result.set_settlementtype(1);
        result.set_playerresult(1);
        line.TellClient(Id::PvpGameOverResp, Protocol::Encode(result));
        Await([&] { return ShowsFinalResult(); });
    });
}

TEST_P(Interruption, ByAnError)
{
    AtEachMoment([&] {
        PushError();
        Await([&] { return Engine::Scenes::FindObject("Error"); });
    });
}

TEST_P(Interruption, ByTheBackgroundACutAndASecondStart)
{
    AtEachMoment([&] {
        line.TellClient(Id::PvpGameStartResp, Protocol::Encode(TheStart()));
        Run(0.5);
        line.Cut();
        VisitBackground(2);
        PlayToTheResult();
    });
}

INSTANTIATE_TEST_SUITE_P(, Interruption, ValuesIn(Testing::GameTable()), PrintToStringParamName());

} // namespace
