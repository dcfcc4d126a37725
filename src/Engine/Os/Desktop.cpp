/*
 * Runs the engine in a desktop window. Each turn of the loop posts the SDL events, then the lines
 * from standard input, runs and presents one frame, and sleeps until the next is due. Text for the
 * host goes out on standard output, one flushed line at a time. A quit event ends the loop before
 * another frame runs.
 */
#include "Engine/Os/Desktop.h"

#include "Engine/Core/Time.h"
#include "Engine/Drawing/Display.h"
#include "Engine/Os/Device.h"
#include "Engine/Runtime.h"

#include <SDL.h>
#include <malloc.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <iostream>
#include <thread>

namespace Engine {
namespace {

/// Posts the lines of standard input, and never waits for one.
class HostInput {
public:
    void Poll(Runtime& runtime)
    {
        pollfd input{STDIN_FILENO, POLLIN, 0};
        // A timeout of 0 makes `poll` return at once, and `read` is reached only when it has
        // something to report.
        if (!m_Open || poll(&input, 1, 0) <= 0)
            return;

        // At most 16 KiB are read a frame; a line cut off there waits in `m_Pending` for the rest.
        char bytes[16 * 1024];
        const ssize_t count = read(STDIN_FILENO, bytes, sizeof bytes);
        if (count > 0) {
            m_Pending.append(bytes, count);
        } else if (count == 0 || (errno != EINTR && errno != EAGAIN)) {
            m_Open = false;
            // Ends a last line that came without a newline, so that it is posted too.
            m_Pending += '\n';
        }
        // Of "a", an empty line and an unfinished "b", this posts "a", skips the empty one and
        // keeps "b".
        for (size_t end; (end = m_Pending.find('\n')) != m_Pending.npos; m_Pending.erase(0, end + 1)) {
            if (end > 0)
                runtime.Post(HostCall{m_Pending.substr(0, end)});
        }
    }

private:
    std::string m_Pending;
    bool m_Open = true;
};

/// Sleeps between frames, and measures them.
class Pacer {
public:
    double AwaitNextFrame()
    {
        const int rate = Screen::Get().targetFrameRate;
        // A rate of zero or less means 60, a period of 16,666,666 nanoseconds.
        const auto period = std::chrono::nanoseconds(std::nano::den / (rate > 0 ? rate : 60));
        // Counting from the last due time keeps small delays from adding up. With a period of 16
        // ms and a last due time of 100, a frame done at 110 waits until 116; one done at 150 goes
        // on at once, without a rush to catch up.
        m_Due = std::max(m_Due + period, Steady::now());
        std::this_thread::sleep_until(m_Due);

        const auto now = Steady::now();
        m_Owed += std::chrono::duration<double>(now - std::exchange(m_Last, now)).count();
        // A frame of about one physics step counts as exactly one, or moving bodies would judder.
        constexpr double kSlack = 0.004;
        // What rounding adds or leaves out stays in `m_Owed`. If the step were 20 ms, a frame of
        // 18 would count as 20 and leave -2 for the next to make good. Time never runs backwards,
        // as a negative debt gives 0.
        const double seconds =
            std::abs(m_Owed - Clock::kFixedStep) < kSlack ? Clock::kFixedStep : std::max(m_Owed, 0.0);
        m_Owed -= seconds;
        return seconds;
    }

private:
    using Steady = std::chrono::steady_clock;

    Steady::time_point m_Last = Steady::now(), m_Due = m_Last;
    double m_Owed = 0;
};

Key KeyOf(SDL_Keycode code)
{
    // SDL names these keys "0" to "9", which no enumerator can be called, so they go by distance:
    // 7 is `Digit0` + 7.
    if (code >= SDLK_0 && code <= SDLK_9)
        return static_cast<Key>(static_cast<int>(Key::Digit0) + code - SDLK_0);
    return EnumNamed<Key>(SDL_GetKeyName(code)).value_or(Key::Other);
}

void PostWindowEvent(Runtime& runtime, const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: Screen::Get().windowSize = {event.data1, event.data2}; break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: runtime.Post(AppEvent::FocusGained); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: runtime.Post(AppEvent::FocusLost); break;
    case SDL_WINDOWEVENT_MINIMIZED: runtime.Post(AppEvent::Background); break;
    case SDL_WINDOWEVENT_RESTORED: runtime.Post(AppEvent::Foreground); break;
    default: break;
    }
}

void PostEvent(Runtime& runtime, const SDL_Event& event)
{
    // SDL gives a finger's place as a fraction of the window: 0.5 in a width of 800 becomes 400.
    const auto postTouch = [&](TouchPhase phase) {
        runtime.Post(
            Touch{event.tfinger.fingerId, phase, Vec2(event.tfinger.x, event.tfinger.y) * Screen::Get().windowSize});
    };
    const auto postButton = [&](TouchPhase phase) {
        if (event.button.button == SDL_BUTTON_LEFT)
            runtime.Post(PointerEvent{phase, {event.button.x, event.button.y}});
    };

    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN: postButton(TouchPhase::Began); break;
    case SDL_MOUSEBUTTONUP: postButton(TouchPhase::Ended); break;
    case SDL_MOUSEMOTION: runtime.Post(PointerEvent{TouchPhase::Moved, {event.motion.x, event.motion.y}}); break;
    case SDL_FINGERDOWN: postTouch(TouchPhase::Began); break;
    case SDL_FINGERMOTION: postTouch(TouchPhase::Moved); break;
    case SDL_FINGERUP: postTouch(TouchPhase::Ended); break;
    case SDL_KEYDOWN:
        // A `Switch` that is already held takes another press as no change, hence the release in
        // between.
        if (event.key.repeat && event.key.keysym.sym == SDLK_BACKSPACE)
            runtime.Post(KeyEvent{Key::Backspace, false}); // so that holding it keeps erasing
        runtime.Post(KeyEvent{KeyOf(event.key.keysym.sym), true});
        break;
    case SDL_KEYUP: runtime.Post(KeyEvent{KeyOf(event.key.keysym.sym), false}); break;
    case SDL_TEXTINPUT: runtime.Post(TextEvent{event.text.text}); break;
    case SDL_WINDOWEVENT: PostWindowEvent(runtime, event.window); break;
    case SDL_APP_WILLENTERBACKGROUND: runtime.Post(AppEvent::Background); break;
    case SDL_APP_DIDENTERFOREGROUND: runtime.Post(AppEvent::Foreground); break;
    default: break;
    }
}

/// False once the application is to end.
bool PostEvents(Runtime& runtime)
{
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT)
            return false;
        PostEvent(runtime, event);
    }
    // Text input follows the number of keyboard users, and SDL is called only when the two differ.
    if (const bool wanted = Screen::Get().keyboardUsers > 0; wanted != static_cast<bool>(SDL_IsTextInputActive()))
        wanted ? SDL_StartTextInput() : SDL_StopTextInput();
    return true;
}

} // namespace

void RunOnDesktop(Runtime& runtime, const char* title)
{
    std::signal(SIGPIPE, SIG_IGN); // a host that has stopped listening is no reason to die
    // The threads that decode pictures would each keep an arena of freed memory for the rest of the run.
    mallopt(M_ARENA_MAX, 1);
    // The click that gives the window focus also counts as a click in it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    Display::Get().OpenWindow(title);
    const Subscription output =
        Host::Get().callAndroid.Connect([](const std::string& text) { std::cout << text << std::endl; });

    HostInput input;
    Pacer pacer;
    // Nothing has been measured before the first frame, so it gets one physics step.
    for (double seconds = Clock::kFixedStep; PostEvents(runtime); seconds = pacer.AwaitNextFrame()) {
        input.Poll(runtime);
        runtime.Frame(seconds);
        Display::Get().Present();
    }
    runtime.Quit();
}

} // namespace Engine
