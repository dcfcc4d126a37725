#include "Robustness/ServedStage.h"

#include "BrenkoGameSDK/Panels/UIResult.h"
#include "Engine/Core/Time.h"
#include "Engine/Os/Device.h"
#include "Engine/UI/Pointer.h"
#include "Support/BoundObject.h"

#include <thread>

using namespace BrenkoGameSDK;
using namespace Engine;
using namespace std::chrono_literals;

namespace Testing {

Server::Options ServedStage::Hurried(int playSeconds)
{
    return {.port = 0,
            .duration = playSeconds,
            .seed = 1,
            .matchLimit = 1h,
            .standInWait = 0s,
            .matchReveal = 0s,
            .roomReveal = 0s,
            .standInFinish = 0s,
            .standInThink = 0s,
            .reconnectWait = 1h};
}

ServedStage::ServedStage(const Server::Options& serving, const RuntimeOptions& options)
    : ClientStage(options), server(serving), m_PlaySeconds(serving.duration.value())
{
    // The software renderer starts at once, and frees a texture when it is told to.
    setenv("SDL_VIDEODRIVER", "dummy", /*replace=*/1);
}

void ServedStage::Request(const std::string& game, Road road)
{
    ClientStage::Request(game, road, Wiretap::Address().to_string(), line.Listen());
}

void ServedStage::Start(const std::string& game, Road road)
{
    Request(game, road);
    Await([&] { return HasStarted(); });
}

// Time

void ServedStage::Frame()
{
    line.Pump();
    Step();
}

void ServedStage::Run(double seconds)
{
    for (; seconds > kFrame / 2; seconds -= kFrame)
        Frame();
}

// Most waits are for the client's own clock, so it hurries at first. One that lasts is for a thread that a busy
// machine has not run yet, and must not let the client's time-outs race ahead of that.
void ServedStage::Await(const std::function<bool()>& condition)
{
    constexpr int kHurriedFrames = 1200, kMostFrames = 3000, kFramesPerTap = 120;
    for (int frame = 1; !condition(); ++frame) {
        if (frame > kMostFrames)
            throw std::runtime_error(fmt::format("waited in vain; the panel in front is \"{}\"", FrontPanel()));
        std::this_thread::sleep_for(frame < kHurriedFrames ? 20us : 16ms);
        if (frame % kFramesPerTap == 0 && FrontPanel().empty()) // a game may wait for its first tap
            Tap(Screen::Size() / 2.0f);
        Frame();
    }
}

// The player

void ServedStage::PlayAtRandom(double seconds)
{
    const double end = Time::RealNow() + seconds;
    while (Time::RealNow() < end && !ShowsResult() && !ShowsError()) {
        if (FrontPanel() == "Forfeit match")
            ClickPanel(monkey.Below(10) == 0 ? "m_QuitBtn" : "m_CancelBtn");
        else if (monkey.Below(8) == 0)
            ClickSomething();
        else
            Perform(monkey.Next());
    }
}

void ServedStage::PlayToTheResult()
{
    PlayAtRandom(m_PlaySeconds);
    if (FrontPanel() == "Forfeit match")
        ClickPanel("m_CancelBtn");
    Await([&] { return ShowsFinalResult(); });
}

void ServedStage::Perform(const Monkey::Gesture& gesture)
{
    Press(gesture.front() * Screen::Size());
    for (const Vec2& point : std::span(gesture).subspan(1)) {
        Frame();
        MoveTo(point * Screen::Size());
    }
    Release();
    Run(static_cast<double>(1 + monkey.Below(8)) * kFrame);
}

void ServedStage::ClickSomething()
{
    if (const std::vector<PointerHandler*> handlers = Scenes::FindAll<PointerHandler>(); !handlers.empty())
        Click(handlers[monkey.Below(handlers.size())]->Object());
    Frame();
}

void ServedStage::ClickPanel(std::string_view field)
{
    constexpr double kArrivalSeconds = 1.5;
    const LifeRef<UIPanel> panel = *Scenes::FindAll<UIPanel>().back();
    Run(kArrivalSeconds);
    if (panel) // or a result has taken its place
        Click(BoundObject(*panel, field));
}

// The end

bool ServedStage::ShowsResult() const
{
    return EnumNamed<UIResult::ResultType>(FrontPanel()).has_value();
}

void ServedStage::Leave()
{
    EXPECT_EQ(Returns(), 0);
    // One panel may give way to the next under the finger.
    for (int tries = 0; tries < 4 && Returns() == 0 && (ShowsError() || ShowsResult()); ++tries)
        ClickPanel(ShowsError() ? "m_Confirm" : "m_Back");
    if (Returns() == 0)
        throw std::runtime_error(fmt::format("no way back to the host from \"{}\"", FrontPanel()));

    // Longer than a reconnect or a practice start could be pending.
    Run(1.5);
    EXPECT_EQ(Returns(), 1);
    EXPECT_EQ(FrontPanel(), "");
    EXPECT_EQ(Scenes::Current(), ExchangePlatform::kEmptyScene);
    EXPECT_EQ(Time::Scale(), 1);
    const RuntimeStats left = Census();
    EXPECT_EQ(left.routines + left.tweens + left.bodies, 0) << testing::PrintToString(left);
}

// Mishaps

void ServedStage::PushError()
{
    protocol::GameRoomGetStatusResp refusal;
    refusal.set_code(1);
    refusal.set_msg("The server is closing.");
    line.TellClient(Protocol::MessageId::GameRoomGetStatusResp, Protocol::Encode(refusal));
}

void ServedStage::VisitBackground(double seconds)
{
    runtime.Post(AppEvent::FocusLost);
    runtime.Post(AppEvent::Background);
    Frame();
    runtime.Frame(seconds); // a phone runs no frames meanwhile
    runtime.Post(AppEvent::Foreground);
    runtime.Post(AppEvent::FocusGained);
    Frame();
}

} // namespace Testing
