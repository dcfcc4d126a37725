#pragma once

#include "Engine/Runtime.h"
#include "Engine/Scene/Scenes.h"
#include "Support/LoggedErrors.h"

#include <gmock/gmock.h>

#include <functional>

namespace Testing {

/// A test with a running engine on a stepped clock. A frame is 1/60 s, and the global generator has a fixed seed.
class Stage : public testing::Test {
public:
    static constexpr double kFrame = 1.0 / 60;

    explicit Stage(const Engine::RuntimeOptions& options = {});

    void Step(int frames = 1);
    void StepSeconds(double seconds);
    /// Steps until the condition holds; false if that takes more than `seconds` of stepped time.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, double seconds = 60);
    /// For what comes from a socket or another thread: steps at about the pace of the wall clock.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double seconds = 60);

    /// Loads a scene and runs the frame in which it starts.
    void LoadScene(std::string_view path);
    /// Puts an object that is written as in a template file into the scene.
    Engine::SceneObject& Spawn(const std::string& json);
    /// The first active object of that name or path; throws if there is none.
    static Engine::SceneObject& Object(std::string_view path);
    /// The first component of that type on an active object; throws if there is none.
    template <class T>
    static T& The()
    {
        return *Engine::Ref<T>(Engine::Scenes::Find<T>());
    }

    // Each of these steps the frames in which its input arrives. Positions are screen pixels from the lower left.
    void Press(Engine::Vec2 position);
    void MoveTo(Engine::Vec2 position);
    void Release();
    void Tap(Engine::Vec2 position);
    void Drag(Engine::Vec2 from, Engine::Vec2 to, int moves = 4);
    void PressKey(Engine::Key key);
    /// Taps the middle of the object, and so whatever lies in front there.
    void Click(const Engine::SceneObject& object) { Tap(CenterOf(object)); }
    void Click(std::string_view path) { Click(Object(path)); }

    /// On the screen.
    static Engine::Vec2 CenterOf(const Engine::SceneObject& object);
    /// What the Text on or below that object shows.
    static std::string TextOf(std::string_view path);

    Engine::Runtime runtime;

protected:
    /// Every step comes through here, so that a benchmark can time and draw it.
    virtual void RunFrame() { runtime.Frame(kFrame); }

private:
    void Point(Engine::TouchPhase phase, Engine::Vec2 position);
};

} // namespace Testing
