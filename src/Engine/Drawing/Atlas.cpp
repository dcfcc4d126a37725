#include "Engine/Drawing/Atlas.h"

#include "Engine/Core/Log.h"

#include <SDL_render.h>
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <atomic>
#include <thread>

namespace Engine {
namespace {

/// Each picture is framed by a copy of its edge, so that filtering never reaches a neighbour.
constexpr int kFrame = 1;
/// Left free on a new page, for the glyphs, panels and downloads that come later.
constexpr size_t kSpareArea = 768 * 1024;

size_t AreaOf(const Pixels& pixels)
{
    return pixels.data.size();
}

bool NeedsOwnPage(const Pixels& pixels)
{
    return AreaOf(pixels) > 600'000 || std::max(pixels.width, pixels.height) > 2048;
}

SDL_BlendMode PremultipliedBlending()
{
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

template <class Job>
void InParallel(size_t count, Job job)
{
    constexpr size_t kJobsPerThread = 4;
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t i = next++; i < count; i = next++)
            job(i);
    };
    std::vector<std::jthread> threads;
    while (threads.size() + 1 < std::min<size_t>(std::thread::hardware_concurrency(), count / kJobsPerThread))
        threads.emplace_back(work);
    work();
}

} // namespace

struct Atlas::Page {
    ~Page() { SDL_DestroyTexture(texture); }

    bool Fit(stbrp_rect& rect) { return stbrp_pack_rects(&packer, &rect, 1) != 0; }

    SDL_Texture* texture = nullptr;
    Vec2 size;
    size_t freeArea = 0;
    stbrp_context packer{};
    std::vector<stbrp_node> nodes;
};

Atlas::Atlas(SDL_Renderer* renderer) : m_Renderer(renderer)
{
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    if (info.max_texture_width > 0)
        m_LargestSide = std::min({m_LargestSide, info.max_texture_width, info.max_texture_height});
    m_Premultiplied = SDL_SetRenderDrawBlendMode(renderer, PremultipliedBlending()) == 0;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    Clear();
}

Atlas::~Atlas() = default;

void Atlas::Clear()
{
    static int lastEpoch = 0; // a sprite may outlive one atlas and meet the next
    m_Epoch = ++lastEpoch;
    m_Pages.clear();
    m_OpenPage = nullptr;
}

Pixels Atlas::Prepared(const Sprite& sprite) const
{
    Pixels source = sprite.ReadPixels();
    if (source.IsEmpty()) {
        Log::Error("cannot read the picture {}", sprite.Path());
        source = Pixels(1, 1);
    }

    Pixels framed(source.width + 2 * kFrame, source.height + 2 * kFrame);
    for (int y = 0; y < framed.height; ++y) {
        const Rgba* row = &source.At(0, std::clamp(y - kFrame, 0, source.height - 1));
        Rgba* target = std::fill_n(&framed.At(0, y), kFrame, row[0]);
        std::fill_n(std::copy_n(row, source.width, target), kFrame, row[source.width - 1]);
    }
    if (m_Premultiplied) {
        for (Rgba& pixel : framed.data) {
            const auto scaled = [&](unsigned channel) { return static_cast<uint8_t>((channel * pixel.a + 127) / 255); };
            pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
        }
    }
    return framed;
}

void Atlas::Preload(std::span<const SpritePtr> sprites)
{
    std::vector<std::pair<const Sprite*, Pixels>> missing;
    for (const SpritePtr& sprite : sprites) {
        if (sprite->m_Placement.epoch != m_Epoch)
            missing.emplace_back(sprite.get(), Pixels());
    }
    InParallel(missing.size(), [&](size_t i) { missing[i].second = Prepared(*missing[i].first); });

    size_t area = 0;
    for (const auto& [sprite, pixels] : missing)
        area += NeedsOwnPage(pixels) ? 0 : AreaOf(pixels) * 9 / 8; // packing wastes a little

    if (m_OpenPage && area > m_OpenPage->freeArea && m_OpenPage->size.y < static_cast<float>(m_LargestSide)) {
        // Better one larger page than two that take turns in every frame.
        Clear();
        return Preload(sprites);
    }
    if (!m_OpenPage)
        AddSharedPage(area);

    std::sort(missing.begin(), missing.end(), [](auto& a, auto& b) { return a.second.height > b.second.height; });
    for (const auto& [sprite, pixels] : missing)
        Upload(*sprite, pixels);
}

void Atlas::Upload(const Sprite& sprite, const Pixels& pixels)
{
    stbrp_rect place{0, pixels.width, pixels.height};
    if (!NeedsOwnPage(pixels) && !(m_OpenPage && m_OpenPage->Fit(place))) {
        AddSharedPage(size_t(std::max(pixels.width, pixels.height)) * std::max(pixels.width, pixels.height));
        m_OpenPage->Fit(place);
    }
    Page& page = place.was_packed ? *m_OpenPage : AddPage(pixels.width, pixels.height);
    const SDL_Rect area{place.was_packed ? place.x : 0, place.was_packed ? place.y : 0, pixels.width, pixels.height};
    page.freeArea -= AreaOf(pixels);
    SDL_UpdateTexture(page.texture, &area, pixels.data.data(), pixels.width * static_cast<int>(sizeof(Rgba)));

    sprite.m_Placement = {m_Epoch, page.texture, Vec2(area.x + kFrame, area.y + area.h - kFrame) / page.size,
                          Vec2(area.w - 2 * kFrame, 2 * kFrame - area.h) / page.size};
}

Atlas::Page& Atlas::AddPage(int width, int height)
{
    Page& page = *m_Pages.emplace_back(std::make_unique<Page>());
    page.size = {width, height};
    page.freeArea = size_t(width) * height;
    page.texture = SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!page.texture)
        Log::Error("cannot make a texture of {} x {}: {}", width, height, SDL_GetError());
    SDL_SetTextureScaleMode(page.texture, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(page.texture, m_Premultiplied ? PremultipliedBlending() : SDL_BLENDMODE_BLEND);
    return page;
}

void Atlas::AddSharedPage(size_t area)
{
    const size_t wanted = area + kSpareArea;
    const int width = std::min(wanted > 2048 * 4096 ? 4096 : 2048, m_LargestSide);
    const int height = static_cast<int>(std::min<size_t>(wanted / width + 1, m_LargestSide));
    m_OpenPage = &AddPage(width, height);
    m_OpenPage->nodes.resize(width);
    stbrp_init_target(&m_OpenPage->packer, width, height, m_OpenPage->nodes.data(), width);
}

} // namespace Engine
