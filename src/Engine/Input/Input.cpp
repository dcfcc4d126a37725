/*
 * Gathers events into one shared `InputState`, which the functions of `Input` then read.
 * `BeginFrame` has to come before the events of a frame are taken, since it clears the marks of
 * change that make later events wait.
 */
#include "Engine/Input/Input.h"

#include <algorithm>

namespace Engine {
namespace {

bool IsLifted(TouchPhase phase)
{
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

} // namespace

// Lets through one change a frame. With a press and a release in the same frame, the release gets
// false and has to be offered again after `BeginFrame`. A repeat of the present state is taken
// without a mark, so it is no new press.
bool InputState::Switch::Take(bool down)
{
    if (down == held)
        return true;
    if (changed)
        return false;
    held = down;
    changed = true;
    return true;
}

void InputState::BeginFrame()
{
    pointer.changed = false;
    for (Switch& key : keys)
        key.changed = false;
    // Lifted fingers stay in the list for the frame that shows the lift, and go here.
    std::erase_if(touches, [](const Touch& touch) { return IsLifted(touch.phase); });
    for (Touch& touch : touches)
        touch.phase = TouchPhase::Stationary;
    typedText.clear();
}

bool InputState::TakePointer(TouchPhase phase, Vec2 position)
{
    // A press or release is seen where it happened, so what follows it waits too.
    if (pointer.changed)
        return false;
    pointerPosition = position;
    // A move leaves the switch alone. Any phase but `Began` and `Moved` counts as a release.
    return phase == TouchPhase::Moved || pointer.Take(phase == TouchPhase::Began);
}

bool InputState::TakeTouch(const Touch& touch)
{
    const auto known =
        std::find_if(touches.begin(), touches.end(), [&](const Touch& each) { return each.finger == touch.finger; });
    // A finger that was never seen to begin is dropped, but answered with true, or its event would
    // wait forever.
    if (known == touches.end()) {
        if (touch.phase == TouchPhase::Began)
            touches.push_back(touch);
        return true;
    }
    if (known->phase == TouchPhase::Began || IsLifted(known->phase))
        return false;
    *known = touch;
    return true;
}

namespace Input {

Vec2 PointerPosition()
{
    return InputState::Get().pointerPosition;
}

bool PointerPressed()
{
    return InputState::Get().pointer.changed && PointerHeld();
}

bool PointerHeld()
{
    return InputState::Get().pointer.held;
}

bool PointerReleased()
{
    return InputState::Get().pointer.changed && !PointerHeld();
}

std::span<const Touch> Touches()
{
    return InputState::Get().touches;
}

bool KeyPressed(Key key)
{
    return InputState::Get().SwitchOf(key).changed && KeyHeld(key);
}

bool KeyHeld(Key key)
{
    return InputState::Get().SwitchOf(key).held;
}

bool KeyReleased(Key key)
{
    return InputState::Get().SwitchOf(key).changed && !KeyHeld(key);
}

bool AnyHeld()
{
    const auto& keys = InputState::Get().keys;
    return PointerHeld() || std::any_of(keys.begin(), keys.end(), [](const auto& key) { return key.held; });
}

const std::string& TypedText()
{
    return InputState::Get().typedText;
}

} // namespace Input
} // namespace Engine
