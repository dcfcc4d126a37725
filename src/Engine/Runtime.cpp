#include "Engine/Runtime.h"

#include "Engine/Audio/Mixer.h"
#include "Engine/Content/Library.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Drawing/Display.h"
#include "Engine/Drawing/Fonts.h"
#include "Engine/EngineComponents.h"
#include "Engine/Net/Downloader.h"
#include "Engine/Os/Device.h"
#include "Engine/Os/Folders.h"
#include "Engine/Os/Preferences.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Scene/Scheduler.h"
#include "Engine/Tween/TweenTask.h"
#include "Engine/UI/Pointer.h"

#include <SDL_cpuinfo.h>

namespace Engine {

struct Runtime::Parts {
    explicit Parts(const RuntimeOptions& options)
        : screen(options.windowSize), preferences(options.dataFolder), mixer(options.audible), library(AssetFolder())
    {
        // SDL finds out what the processor can do the first time it is asked, and two threads that ask at once can
        // leave it believing in no SSE2 for the rest of the run, and so with no audio conversion at all. Pictures are
        // decoded on other threads, so it is asked here, before any of them starts.
        SDL_SIMDGetAlignment();
    }

    // Each answers false if the event has to wait for the next frame.
    bool Take(const PointerEvent& event) { return input.TakePointer(event.phase, Screen::FromWindow(event.position)); }
    bool Take(const Touch& touch)
    {
        return input.TakeTouch({touch.finger, touch.phase, Screen::FromWindow(touch.position)});
    }
    bool Take(const KeyEvent& event) { return input.SwitchOf(event.key).Take(event.down); }
    bool Take(const TextEvent& event)
    {
        input.typedText += event.text;
        return true;
    }
    bool Take(AppEvent event)
    {
        world.Notify(event);
        if (event == AppEvent::Background || event == AppEvent::Foreground)
            mixer.SetSuspended(event == AppEvent::Background);
        // A phone may end an application that is out of sight without another word.
        Preferences::Save();
        return true;
    }
    bool Take(const HostCall& call)
    {
        if (!firstSceneStarted)
            return false;
        try {
            host.called(call.text);
        } catch (const std::exception& exception) {
            Log::Error("host call: {}", exception.what());
        }
        return true;
    }

    void TakeEvents()
    {
        input.BeginFrame();
        size_t taken = 0;
        while (taken < events.size() && std::visit([this](const auto event) { return Take(event); }, events[taken]))
            ++taken;
        events.erase(events.begin(), events.begin() + static_cast<ptrdiff_t>(taken));
    }

    Clock clock;
    Screen screen;
    Host host;
    InputState input;
    Preferences preferences;
    Mixer mixer;
    Downloader downloader;
    Library library;
    PhysicsWorld physics;
    World world;
    Scheduler routines;
    Tweener tweens;
    SceneSwitcher scenes;
    PointerRouter pointer;
    Fonts fonts;
    Display display;

    std::vector<OsEvent> events;
    bool firstSceneStarted = false;
};

Runtime::Runtime(const RuntimeOptions& options) : m_Parts(std::make_unique<Parts>(options))
{
    RegisterEngineComponents();
}

Runtime::~Runtime()
{
    m_Parts->world.Clear(World::Clearing::Everything);
}

void Runtime::Post(OsEvent event)
{
    m_Parts->events.push_back(std::move(event));
}

void Runtime::Frame(double realSeconds)
{
    Parts& parts = *m_Parts;
    parts.clock.BeginFrame(realSeconds);
    parts.mixer.Advance(realSeconds);

    parts.TakeEvents();
    parts.pointer.Dispatch();
    parts.downloader.Poll();
    parts.library.CompleteRequests();

    parts.world.StartNewComponents();
    parts.firstSceneStarted = parts.scenes.switches > 0;

    while (parts.clock.NextFixedStep()) {
        parts.world.PhysicsTick();
        parts.physics.Step();
    }

    parts.world.Tick();
    parts.routines.ResumeAll();
    parts.tweens.StepAll();

    parts.world.LateTick();

    parts.world.DestroyDoomed();
    parts.scenes.SwitchIfRequested();
    parts.mixer.Flush();
}

void Runtime::Quit()
{
    m_Parts->Take(AppEvent::Quit);
}

RuntimeStats Runtime::Stats() const
{
    RuntimeStats stats;
    stats.objects = m_Parts->world.ObjectCount();
    stats.routines = m_Parts->routines.Count();
    stats.tweens = m_Parts->tweens.Count();
    stats.bodies = m_Parts->physics.BodyCount();
    stats.textures = m_Parts->display.TextureCount();
    stats.drawCalls = m_Parts->display.DrawCalls();
    return stats;
}

} // namespace Engine
