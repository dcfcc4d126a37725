/*
 * Measures what it costs to draw the swarm, each frame timed from moving the motes until the
 * drawing has finished. `Drawn` goes through the engine's scene, camera and sprites, while
 * `DrawBare` moves the same motes itself and hands them to SDL as one batch of triangles, as a
 * baseline. Both show the picture from `Ball`. `BareDrawn` sets up video, window and renderer
 * around `DrawBare` and takes them down in reverse order.
 */
#include "../FinishDrawing.h"
#include "Engine/Drawing/Camera.h"
#include "Engine/Drawing/Display.h"
#include "Engine/Drawing/SpriteRenderer.h"
#include "Swarm.h"

#include <SDL.h>

using namespace Engine;

namespace Bench {
namespace {

constexpr int kSide = 32; // pixels

Pixels Ball()
{
    Pixels pixels(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Measures from the pixel's centre to the rim, so the clamp leaves a soft edge about
            // one pixel wide. Pixel (0, 16) lies 15.51 from the middle, which gives a depth of
            // 0.49 and an alpha of 125; the corners come out negative and end at 0.
            const float depth = kSide / 2.0f - glm::distance(Vec2(x, y) + 0.5f, Vec2(kSide / 2.0f));
            pixels.At(x, y) = {255, 190, 60, static_cast<uint8_t>(255 * glm::clamp(depth, 0.0f, 1.0f))};
        }
    }
    return pixels;
}

void Drawn(benchmark::State& state)
{
    Runtime runtime({.windowSize = kWindow});
    SceneObject& camera = CreateObject("Camera");
    camera.SetPosition({kField / 2.0f, -10});
    camera.Add<Camera>().view = kField;
    const SpritePtr ball = Sprite::FromPixels("Ball", Ball());
    for (SceneObject* object : SpawnMotes(state))
        object->Add<SpriteRenderer>().sprite = ball;

    Measure(state, [&] {
        runtime.Frame(kFrame);
        Display::Get().Present();
        FinishDrawing();
    });
    state.counters["drawCalls"] = static_cast<double>(runtime.Stats().drawCalls);
}

void DrawBare(benchmark::State& state, SDL_Renderer* renderer)
{
    SDL_Texture* ball = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
    SDL_UpdateTexture(ball, nullptr, Ball().data.data(), kSide * sizeof(Rgba));
    SDL_SetTextureBlendMode(ball, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(ball, SDL_ScaleModeLinear);

    std::vector<Mote> motes = MakeMotes(state);
    // Four corners and six indices make two triangles for each mote: the second mote uses 4, 5, 6
    // and 4, 6, 7. The indices never change, so they are built once, outside the timing.
    std::vector<SDL_Vertex> vertices(motes.size() * 4);
    std::vector<int> indices;
    for (int first = 0; first < std::ssize(vertices); first += 4)
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});

    Measure(state, [&] {
        SDL_Vertex* vertex = vertices.data();
        for (Mote& mote : motes) {
            Fly(mote.position, mote.velocity, kFrame);
            for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
                // From world units to pixels: 2.7 becomes 270, and the corners lie 16 pixels to
                // either side.
                const Vec2 corner = mote.position / kPixel + (uv - 0.5f) * float{kSide};
                *vertex++ = {{corner.x, corner.y}, {255, 255, 255, 255}, {uv.x, uv.y}};
            }
        }
        SDL_RenderClear(renderer);
        SDL_RenderGeometry(renderer, ball, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
        SDL_RenderPresent(renderer);
        FinishDrawing();
    });
}

void BareDrawn(benchmark::State& state)
{
    // An `SDL_VIDEODRIVER` in the environment takes precedence over this hint.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    const glm::ivec2 size = kWindow;
    SDL_Window* window = SDL_CreateWindow("", 0, 0, size.x, size.y, SDL_WINDOW_HIDDEN);
    if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0)) {
        DrawBare(state, renderer);
        // This also frees the texture that `DrawBare` created.
        SDL_DestroyRenderer(renderer);
    } else {
        state.SkipWithError(SDL_GetError());
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Without a GPU, the driver fills the pixels on threads of its own.
BENCHMARK(Drawn)->Arg(2000)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BareDrawn)->Arg(2000)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Bench
