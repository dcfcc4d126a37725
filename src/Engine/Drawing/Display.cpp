/*
 * Owns the window, renderer and atlas, and draws the scene to the window or into a picture. Opened
 * makes a hidden surface at first need, so that capturing works without OpenWindow. Draw brings
 * the atlas up to date, clears, collects the draw list, runs the batcher and paints the side bars
 * last. Present shows the result, while Capture has it drawn into a texture and reads that back.
 */
#include "Engine/Drawing/Display.h"

#include "Engine/Content/Library.h"
#include "Engine/Core/Log.h"
#include "Engine/Drawing/Batcher.h"
#include "Engine/Drawing/Camera.h"
#include "Engine/Drawing/Fonts.h"
#include "Engine/Os/Device.h"
#include "Engine/Scene/Scenes.h"

#include <SDL.h>

namespace Engine {
namespace {

constexpr Color kSideBars = Color::Hex(0x0b0d2b);

template <auto kDestroy>
struct Deleter {
    void operator()(auto* handle) const { kDestroy(handle); }
};

template <class T>
T* Checked(T* handle, const char* what)
{
    if (!handle)
        throw std::runtime_error(fmt::format("cannot make {}: {}", what, SDL_GetError()));
    return handle;
}

struct Video {
    Video()
    {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            throw std::runtime_error(fmt::format("there is no display: {}", SDL_GetError()));
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

void SetDrawColor(SDL_Renderer* renderer, Color color)
{
    const glm::ivec3 rgb = glm::round(glm::clamp(Vec3(color.r, color.g, color.b), 0.0f, 1.0f) * 255.0f);
    SDL_SetRenderDrawColor(renderer, rgb.r, rgb.g, rgb.b, 255);
}

} // namespace

struct Display::Surface {
    Surface(const char* title, glm::ivec2 size, Uint32 windowFlags, Uint32 rendererFlags)
        : window(Checked(
              SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, windowFlags),
              "a window")),
          renderer(Checked(SDL_CreateRenderer(window.get(), -1, rendererFlags), "a renderer"))
    {}

    /// The pictures of the last scene leave the GPU, and all that are loaded get there before they are first shown.
    void UpdateAtlas()
    {
        // The exchange stores the present count and answers the one last seen. Starting at -1
        // makes the first call count as a change.
        if (std::exchange(sceneSwitches, SceneSwitcher::Get().switches) != SceneSwitcher::Get().switches) {
            atlas.Clear();
            Fonts::Get().ForgetGlyphs();
            // Clearing voided all placements, so a preload is forced even if nothing was loaded
            // since.
            spriteLoads = -1;
        }
        const int loads = Library::Get().SpriteLoads();
        if (std::exchange(spriteLoads, loads) != loads || atlas.NeedsLargerPage())
            atlas.Preload(Library::Get().LoadedSprites());
    }

    // The order matters: members are made from those above them, and destruction runs backwards,
    // so the atlas frees its textures while the renderer lives, and SDL's video shuts down last.
    Video video;
    std::unique_ptr<SDL_Window, Deleter<SDL_DestroyWindow>> window;
    std::unique_ptr<SDL_Renderer, Deleter<SDL_DestroyRenderer>> renderer;
    Atlas atlas{renderer.get()};
    Batcher batcher{renderer.get(), atlas};
    DrawList list;
    SpritePtr white = Library::Get().FindSprite("Engine/White");
    int sceneSwitches = -1, spriteLoads = -1; // as last seen
    bool fullScreen = false;
};

Display::Display() = default;
Display::~Display() = default;

void Display::OpenWindow(const char* title)
{
    // The old surface goes before the new one is made, so that the two never exist together.
    m_Surface.reset();
    m_Surface =
        std::make_unique<Surface>(title, Screen::Get().windowSize, SDL_WINDOW_RESIZABLE, SDL_RENDERER_PRESENTVSYNC);
}

Display::Surface& Display::Opened()
{
    if (!m_Surface) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen"); // the environment still has the last word
        // Otherwise SDL turns an interrupt signal into a quit event instead of letting it end the
        // process.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        m_Surface = std::make_unique<Surface>("", Screen::Get().windowSize, SDL_WINDOW_HIDDEN, 0);
    }
    return *m_Surface;
}

void Display::Draw(int magnification)
{
    Surface& surface = Opened();
    SDL_Renderer* renderer = surface.renderer.get();
    // Has to precede the batcher, as a preload may move every sprite to another page.
    surface.UpdateAtlas();

    SetDrawColor(renderer, Camera::FindMain() ? Camera::Main().background : kSideBars);
    SDL_RenderClear(renderer);
    surface.list.Collect();
    m_DrawCalls = surface.batcher.Draw(surface.list, *surface.white, static_cast<float>(magnification));

    const glm::ivec2 window = glm::ivec2(Screen::Get().windowSize) * magnification;
    // Cut to whole window pixels before magnifying, so that the bars of a capture match the
    // window's. A window 1000 wide whose screen reaches from 200 to 800 has bars from 0 to 200 and
    // from 800 to 1000.
    const int left = static_cast<int>(Screen::ToWindow({0, 0}).x) * magnification;
    const int right = static_cast<int>(Screen::ToWindow(Screen::Size()).x) * magnification;
    const SDL_Rect bars[] = {{0, 0, left, window.y}, {right, 0, window.x - right, window.y}};
    if (right < window.x) {
        SetDrawColor(renderer, kSideBars);
        SDL_RenderFillRects(renderer, bars, 2);
    }
}

void Display::Present()
{
    Surface& surface = Opened();
    // Compared with the state last applied, so that SDL is called only upon a change.
    if (std::exchange(surface.fullScreen, Screen::Get().fullScreen) != Screen::Get().fullScreen)
        SDL_SetWindowFullscreen(surface.window.get(), surface.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (SDL_GetWindowFlags(surface.window.get()) & SDL_WINDOW_MINIMIZED)
        return;
    Draw(1);
    SDL_RenderPresent(surface.renderer.get());
}

Pixels Display::Capture(int magnification)
{
    SDL_Renderer* renderer = Opened().renderer.get();
    const glm::ivec2 size = glm::ivec2(Screen::Get().windowSize) * magnification;
    const std::unique_ptr<SDL_Texture, Deleter<SDL_DestroyTexture>> target(Checked(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.x, size.y), "a picture"));

    Pixels pixels(size.x, size.y);
    SDL_SetRenderTarget(renderer, target.get());
    Draw(magnification);
    // The read has to come while the texture is still the target; the window is made the target
    // again before the texture is destroyed.
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data.data(), size.x * 4);
    SDL_SetRenderTarget(renderer, nullptr);
    return pixels;
}

bool Display::SaveScreenshot(const std::string& pngFile, int magnification)
{
    const bool saved = Capture(magnification).SavePng(pngFile);
    if (!saved)
        Log::Error("cannot write {}: {}", pngFile, SDL_GetError());
    return saved;
}

size_t Display::TextureCount() const
{
    // Answers without opening a surface, so that merely asking creates nothing.
    return m_Surface ? m_Surface->atlas.PageCount() : 0;
}

} // namespace Engine
