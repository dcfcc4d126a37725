#pragma once

#include "Engine/Os/OsEvent.h"

#include <memory>
#include <string>

namespace Engine {

struct RuntimeOptions {
    Vec2 windowSize{540, 960};
    /// Where the preferences are kept. If empty, they last for the run only.
    std::string dataFolder;
    /// Whether to try for an audio device. Without one, sounds play unheard and last as long.
    bool audible = false;
};

/// What is alive now, for finding leaks.
struct RuntimeStats {
    size_t objects = 0, routines = 0, tweens = 0, bodies = 0, textures = 0;
    size_t drawCalls = 0; // of the last drawing
    bool operator==(const RuntimeStats&) const = default;
};

/// The engine. There is one at a time, and its caller supplies the events and the clock.
class Runtime {
public:
    explicit Runtime(const RuntimeOptions& options = {});
    ~Runtime();

    /// Takes effect in the next frame, in the order posted.
    void Post(OsEvent event);
    /// Runs a frame that is `realSeconds` after the last one. It draws nothing: that is the Display's work.
    void Frame(double realSeconds);
    /// Tells the scene at once that the application is ending.
    void Quit();

    RuntimeStats Stats() const;

private:
    struct Parts;
    std::unique_ptr<Parts> m_Parts;
};

} // namespace Engine
