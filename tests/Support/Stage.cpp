/*
 * Drives the engine for tests by posting input and running frames one at a time. Every helper that
 * lets time pass ends in Step() and thus in the virtual RunFrame(). Time therefore advances by
 * kFrame per frame, however long the frame really took.
 */
#include "Support/Stage.h"

#include "Engine/Content/Instantiate.h"
#include "Engine/Content/Library.h"
#include "Engine/Core/Random.h"
#include "Engine/Os/Device.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"

#include <chrono>
#include <cstdlib>
#include <thread>

using namespace Engine;

namespace Testing {
namespace {

/// The speaker is opened when the environment names an audio driver, as ctest does for the tests that play real
/// scenes, and never else: a test makes no sound on a developer's machine.
RuntimeOptions WithSpeakerIfNamed(RuntimeOptions options)
{
    // Audio that the caller asked for stays on even without the variable.
    options.audible |= std::getenv("SDL_AUDIODRIVER") != nullptr;
    return options;
}

} // namespace

Stage::Stage(const RuntimeOptions& options) : runtime(WithSpeakerIfNamed(options))
{
    Random::Seed(1);
}

void Stage::Step(int frames)
{
    for (int i = 0; i < frames; ++i)
        RunFrame();
}

void Stage::StepSeconds(double seconds)
{
    // Rounds to the nearest frame, since a quotient just below a whole number would lose one if
    // truncated: 0.5 s gives 30 frames.
    Step(static_cast<int>(std::lround(seconds / kFrame)));
}

bool Stage::StepUntil(const std::function<bool()>& condition, double seconds)
{
    // The condition is tested before the first step and again after the last, so with zero seconds
    // it is still tested once and no frame runs.
    for (; !condition(); seconds -= kFrame) {
        if (seconds <= 0)
            return false;
        Step();
    }
    return true;
}

bool Stage::WaitUntil(const std::function<bool()>& condition, double seconds)
{
    // Sleeping for a frame's length after each failed test gives sockets and threads real time to
    // deliver; a condition that holds returns without delay.
    const auto holdsOrSleeps = [&] {
        const bool holds = condition();
        if (!holds)
            std::this_thread::sleep_for(std::chrono::duration<double>(kFrame));
        return holds;
    };
    return StepUntil(holdsOrSleeps, seconds);
}

void Stage::LoadScene(std::string_view path)
{
    Scenes::Load(path);
    Step(2);
}

SceneObject& Stage::Spawn(const std::string& json)
{
    Library::Get().Define(Library::kTemplates, "Spawned", json);
    return Instantiate(Library::Get().FindTemplate("Spawned"));
}

SceneObject& Stage::Object(std::string_view path)
{
    SceneObject* object = Scenes::FindObject(path);
    if (!object)
        throw std::runtime_error("no active object is called " + std::string(path));
    return *object;
}

Vec2 Stage::CenterOf(const SceneObject& object)
{
    return ScreenBounds(object).Center();
}

std::string Stage::TextOf(std::string_view path)
{
    return Ref<Text>(Object(path).FindBelow<Text>())->text;
}

void Stage::Point(TouchPhase phase, Vec2 position)
{
    // The event is queued first, so the frame that follows can handle it. Positions are converted
    // because callers count from the lower left of the screen.
    runtime.Post(PointerEvent{phase, Screen::ToWindow(position)});
    Step();
}

void Stage::Press(Vec2 position)
{
    Point(TouchPhase::Began, position);
}

void Stage::MoveTo(Vec2 position)
{
    Point(TouchPhase::Moved, position);
}

void Stage::Release()
{
    // Lifts wherever the pointer was last, so a drag ends at its final move.
    Point(TouchPhase::Ended, Input::PointerPosition());
}

void Stage::Tap(Vec2 position)
{
    Press(position);
    Release();
}

void Stage::Drag(Vec2 from, Vec2 to, int moves)
{
    Press(from);
    // Starts at 1 because Press() already covers the starting point: four moves go to 1/4, 1/2,
    // 3/4 and the full distance.
    for (int i = 1; i <= moves; ++i)
        MoveTo(Lerp(from, to, static_cast<float>(i) / static_cast<float>(moves)));
    Release();
}

void Stage::PressKey(Key key)
{
    // Both events are queued before a frame runs.
    runtime.Post(KeyEvent{key, true});
    runtime.Post(KeyEvent{key, false});
    Step(2);
}

} // namespace Testing
