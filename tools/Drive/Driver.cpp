/*
 * Drives the game from JSON commands and answers each with JSON. Answer parses a line and passes
 * it to Run, which posts input to the runtime, advances it by frames, saves a screenshot or
 * returns data about the scene. Texts for the host and logged errors gather between the calls and
 * leave with the next answer, whether or not its command succeeded.
 */
#include "Driver.h"

#include "Engine/Core/Time.h"
#include "Engine/Drawing/Display.h"
#include "Engine/Os/Device.h"
#include "Inspection.h"

#include <nlohmann/json.hpp>

#include <thread>

using namespace Engine;
using nlohmann::json;

namespace Drive {
namespace {

// The exception ends up in Answer, which logs it. Being noreturn, this lets KeyNamed and
// AppEventsNamed end without a return value.
[[noreturn]] void ThrowUnknown(std::string_view kind, std::string_view word)
{
    throw std::invalid_argument(fmt::format("unknown {} \"{}\"", kind, word));
}

TouchPhase PhaseNamed(const std::string& state)
{
    // Checked first because the last branch below would take any other word for "up".
    if (state != "down" && state != "move" && state != "up")
        ThrowUnknown("pointer state", state);
    return state == "down" ? TouchPhase::Began : state == "move" ? TouchPhase::Moved : TouchPhase::Ended;
}

Key KeyNamed(const std::string& name)
{
    // An enumerator's name cannot begin with a digit, so "7" is tried as it stands and then as
    // "Digit7".
    for (const std::string& spelling : {name, "Digit" + name}) {
        if (const auto key = EnumNamed<Key>(spelling))
            return *key;
    }
    ThrowUnknown("key", name);
}

std::array<AppEvent, 2> AppEventsNamed(const std::string& name)
{
    if (name == "background")
        return {AppEvent::FocusLost, AppEvent::Background};
    if (name == "foreground")
        return {AppEvent::Foreground, AppEvent::FocusGained};
    ThrowUnknown("event", name);
}

} // namespace

// m_HostLink is the last member and so is destroyed before the list that its callback writes to.
Driver::Driver(Runtime& runtime)
    : m_Runtime(runtime),
      m_HostLink(Host::Get().callAndroid.Connect([this](const std::string& text) { m_HostTexts.push_back(text); }))
{}

std::string Driver::Answer(const std::string& commandLine)
{
    json answer = json::object();
    try {
        answer = Run(json::parse(commandLine));
    } catch (const json::parse_error& error) {
        Log::Error("bad command: not JSON at byte {}", error.byte); // its own text would quote a login token
    } catch (const std::exception& exception) {
        Log::Error("bad command: {}", exception.what());
    }
    answer["host"] = std::exchange(m_HostTexts, {});
    // Taken after the command has run, so that the error of a bad command is in its own answer.
    answer["errors"] = m_Errors.Take();
    // The indent of -1 keeps the answer on one line. Invalid UTF-8 is replaced, as it would
    // otherwise throw here, outside the try block.
    return answer.dump(-1, ' ', false, json::error_handler_t::replace);
}

json Driver::Run(const json& command)
{
    // A missing field makes `at` throw, which Answer logs as a bad command. Only the fields of
    // "step" have defaults.
    const std::string verb = command.at("do");
    if (verb == "stats")
        return Stats();
    if (verb == "tree")
        return {{"objects", DescribeScene()}};

    if (verb == "step") {
        Step(command.value("frames", 1), command.value("paced", false));
    } else if (verb == "host") {
        m_Runtime.Post(HostCall{command.at("text")});
    } else if (verb == "pointer") {
        const Vec2 position(command.at("x").get<float>(), command.at("y").get<float>());
        m_Runtime.Post(PointerEvent{PhaseNamed(command.at("state")), position});
    } else if (verb == "key") {
        // One command both presses and releases the key. An unknown name throws in the first
        // round, before anything is posted.
        for (const bool down : {true, false})
            m_Runtime.Post(KeyEvent{KeyNamed(command.at("name")), down});
    } else if (verb == "text") {
        m_Runtime.Post(TextEvent{command.at("text")});
    } else if (verb == "app") {
        for (const AppEvent event : AppEventsNamed(command.at("event")))
            m_Runtime.Post(event);
    } else if (verb == "shot") {
        Display::Get().SaveScreenshot(command.at("file"));
    } else {
        ThrowUnknown("command", verb);
    }
    return json::object();
}

void Driver::Step(int frames, bool paced)
{
    // Each deadline counts from this start and not from the previous frame, so delays do not add
    // up. With a step of 0.02 seconds, frame 50 would be due after one second, and a late frame is
    // followed by the next without a pause. Unpaced frames advance the game by the same step but
    // do not wait.
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 1; frame <= frames; ++frame) {
        m_Runtime.Frame(Clock::kFixedStep);
        if (paced)
            std::this_thread::sleep_until(start + std::chrono::duration<double>(frame * Clock::kFixedStep));
    }
}

json Driver::Stats() const
{
    const RuntimeStats stats = m_Runtime.Stats();
    return {{"objects", stats.objects}, {"routines", stats.routines}, {"tweens", stats.tweens},
            {"bodies", stats.bodies},   {"textures", stats.textures}, {"drawCalls", stats.drawCalls}};
}

} // namespace Drive
