#pragma once

#include "Engine/Input/Input.h"
#include "Engine/Scene/Component.h"

#include <variant>

// What the OS layer tells the Runtime. Positions are window pixels from the top left corner.
namespace Engine {

struct PointerEvent {
    TouchPhase phase; // Began, Moved or Ended
    Vec2 position;
};

struct KeyEvent {
    Key key;
    bool down;
};

struct TextEvent {
    std::string text;
};

struct HostCall {
    std::string text;
};

using OsEvent = std::variant<PointerEvent, Touch, KeyEvent, TextEvent, AppEvent, HostCall>;

} // namespace Engine
