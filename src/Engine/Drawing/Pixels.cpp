#include "Engine/Drawing/Pixels.h"

#include <SDL_image.h>

#include <cstring>
#include <memory>

namespace Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

} // namespace

Pixels Pixels::Adopt(SDL_Surface* surface)
{
    Surface rgba(surface, SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        rgba.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba || rgba->w == 0)
        return {};

    Pixels pixels(rgba->w, rgba->h);
    for (int y = 0; y < pixels.height; ++y)
        std::memcpy(&pixels.At(0, y), static_cast<char*>(rgba->pixels) + y * rgba->pitch, pixels.width * sizeof(Rgba));
    return pixels;
}

// SDL describes each pixel format once for all surfaces, makes that description with the first surface of the format
// and frees it with the last, whichever thread those are on. Its lock over them is one of its own, which the thread
// sanitizer cannot see, so a description made on one decoding thread and read or freed on another looks like a race.
// Holding one of each for the whole run leaves the threads only sharing them. These are the formats that PNG and JPEG
// files decode to (a CMYK JPEG gives ARGB8888) and the one that `Adopt` converts to; palette formats are never shared.
void Pixels::KeepFormats()
{
    [[maybe_unused]] static const bool kept = [] {
        for (const Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGB24, SDL_PIXELFORMAT_ARGB8888})
            SDL_AllocFormat(format);
        return true;
    }();
}

Pixels Pixels::Load(const std::string& file)
{
    return Adopt(IMG_Load(file.c_str()));
}

bool Pixels::SavePng(const std::string& file) const
{
    const Surface view(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(data.data()), width, height, 32, width * 4,
                                                          SDL_PIXELFORMAT_RGBA32),
                       SDL_FreeSurface);
    return view && IMG_SavePNG(view.get(), file.c_str()) == 0;
}

} // namespace Engine
