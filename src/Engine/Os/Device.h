#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Service.h"
#include "Engine/Core/Signal.h"

#include <string>

namespace Engine {

enum class Orientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

/// The orientations that the device may turn to by itself.
struct AutoRotation {
    bool portrait = true, portraitUpsideDown = false, landscapeLeft = false, landscapeRight = false;
};

/// The part of the window that the client draws in, and what the client wishes of it. The OS layer grants what it
/// can: a desktop window does not turn.
class Screen : public Service<Screen> {
public:
    explicit Screen(Vec2 size) : windowSize(size) {}

    /// In pixels. In portrait orientation it is never wider than 9:16, and is centred in a window that is.
    static Vec2 Size();
    /// From window pixels, which count from the top left, to screen pixels, which count from the lower left.
    static Vec2 FromWindow(Vec2 point);
    static Vec2 ToWindow(Vec2 point);

    Vec2 windowSize;
    bool fullScreen = false;
    Orientation orientation = Orientation::Portrait;
    AutoRotation autoRotation;
    int targetFrameRate = 60;
    /// The input fields that want the keyboard now.
    int keyboardUsers = 0;
};

/// The link to the application that embeds the client.
class Host : public Service<Host> {
public:
    /// Raised on the main thread with each call of the host, and not before the first scene has started.
    Signal<const std::string&> called;
    /// Raise it to call the host's "callAndroid". The OS layer listens.
    Signal<const std::string&> callAndroid;
};

} // namespace Engine
