/*
 * Runs each listed game from the request to the result panel and back to the host, with random
 * gestures as the player. One server and one client serve both modes, so the second game also
 * shows that the first was left properly.
 */
#include "Flows/Harness/DrivenClient.h"
#include "Support/GameTable.h"
#include "Support/Monkey.h"

#include <gmock/gmock.h>

using namespace testing;
using Testing::DrivenClient;
using enum DrivenClient::Mode;

namespace {

constexpr int kPlaySeconds = 15;
constexpr float kWidth = 540, kHeight = 960;

class EveryGame : public TestWithParam<Testing::ListedGame> {
protected:
    void PlayUntilTheResult()
    {
        // That is 150 gestures of 20 frames, at least 50 seconds at 60 frames a second, against a
        // game of 15. A game without a result by then is left to the wait below, which throws in
        // the end.
        constexpr int kFramesPerGesture = 20, kMostGestures = 10 * kPlaySeconds;
        for (int gesture = 0; gesture < kMostGestures && !client.Scene().Bound("UIResult", "m_Back"); ++gesture) {
            Perform(m_Monkey.Next());
            client.Step(kFramesPerGesture);
        }
        client.Await([&] { return client.Scene().Bound("UIResult", "m_Back") && !client.Shows("WaitingOpponent"); });
    }

    void ExpectOneReturn()
    {
        // The host must hear nothing before the button is pressed, and then exactly one empty
        // record.
        EXPECT_THAT(client.Returns(), IsEmpty());
        client.ClickBound("UIResult", "m_Back");
        client.StepSeconds(1);
        EXPECT_THAT(client.Returns(), ElementsAre(""));
        EXPECT_FALSE(client.Scene().Bound("UIResult", "m_Back"));
    }

    Testing::ServerProcess server{{"--duration=" + std::to_string(kPlaySeconds), "--seed=1"}};
    DrivenClient client{server};

private:
    void Perform(const Testing::Monkey::Gesture& gesture)
    {
        const auto point = [&](const char* state, Engine::Vec2 at) {
            // Gesture points are fractions with y upwards, while the pointer counts pixels from
            // the top: (0.5, 0.25) becomes (270, 720).
            client.Pointer(state, at.x * kWidth, (1 - at.y) * kHeight);
        };
        for (size_t i = 0; i < gesture.size(); ++i)
            point(i == 0 ? "down" : "move", gesture[i]);
        // A gesture needs at least one point. With just one it is a tap in place.
        point("up", gesture.back());
    }

    Testing::Monkey m_Monkey{1};
};

TEST_P(EveryGame, IsPlayedFromTheHostsRequestToTheResultAndTheReturn)
{
    for (const DrivenClient::Mode mode : {Match, Practice}) {
        if (mode == Practice && GetParam().isDuel)
            continue;
        SCOPED_TRACE(PrintToString(mode));
        client.Play(GetParam().id, mode);
        EXPECT_FALSE(client.Shows("Matching") || client.Shows("Loading"));
        PlayUntilTheResult();
        EXPECT_EQ(client.Shows("PractiseWin"), mode == Practice);
        EXPECT_EQ(client.Bound("UIResult", "m_MyNick").text, "Player 1");
        ExpectOneReturn();
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryGame, ValuesIn(Testing::GameTable()), PrintToStringParamName());

} // namespace
