#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Service.h"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace Engine {

// clang-format off
enum class Key {
    Other, Space, Return, Backspace, Escape, Left, Right, Up, Down,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
};
// clang-format on

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int64_t finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
};

/// This frame's input, whatever UI lies under it. Positions are screen pixels from the lower left corner.
/// The pointer is the mouse's first button or the first finger. It never goes down and up in one frame.
namespace Input {

Vec2 PointerPosition();
bool PointerPressed();
/// From the frame of the press up to, but not in, that of the release.
bool PointerHeld();
bool PointerReleased();

/// The fingers on a touch screen, oldest first. A mouse is none.
std::span<const Touch> Touches();

bool KeyPressed(Key key);
bool KeyHeld(Key key);
bool KeyReleased(Key key);
/// Any key, or the pointer.
bool AnyHeld();
/// UTF-8.
const std::string& TypedText();

} // namespace Input

/// Turns the OS's events into the state of a frame. Each `Take` answers false if the event has to wait for the next
/// frame, because it would hide a change that this frame has yet to see.
class InputState : public Service<InputState> {
public:
    struct Switch {
        bool Take(bool down);
        bool held = false, changed = false;
    };

    void BeginFrame();
    bool TakePointer(TouchPhase phase, Vec2 position);
    bool TakeTouch(const Touch& touch);
    Switch& SwitchOf(Key key) { return keys[static_cast<size_t>(key)]; }

    Vec2 pointerPosition{0};
    Switch pointer;
    std::array<Switch, static_cast<size_t>(Key::Z) + 1> keys;
    std::vector<Touch> touches;
    std::string typedText;
};

} // namespace Engine
