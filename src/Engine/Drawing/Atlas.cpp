/*
 * Packs sprites into textures and records in each sprite where it lies. A sprite becomes a Slot, a
 * Page finds it room, Prepared builds its framed pixels, and Upload copies them to the texture and
 * fills in the sprite's placement. Preload does this for many at once, with Prepared on other
 * threads and Upload on the calling one; Add does it for a single sprite at its first use. A
 * placement holds only while its epoch equals the atlas's, so DropPages voids them all by taking a
 * new epoch.
 */
#include "Engine/Drawing/Atlas.h"

#include "Engine/Core/Log.h"
#include "Engine/Drawing/Decoding.h"

#include <SDL_render.h>
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <future>
#include <thread>

namespace Engine {
namespace {

/// Each picture is framed by a copy of its edge, so that filtering never reaches a neighbour.
constexpr int kFrame = 1;
constexpr int kPageWidth = 2048;
/// Bounds of what a page leaves free at first, for the glyphs, panels and downloads that come later.
constexpr int kLeastSpareArea = 256 * 1024, kMostSpareArea = 1536 * 1024;

SDL_BlendMode PremultipliedBlending()
{
    // The colours are already multiplied by alpha, so the result is source + target * (1 - alpha).
    // An alpha of 0 thus adds the source to what is there.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// Has other threads `make` a picture of each item, and lets this one `take` each as soon as it is its turn, so that
/// its memory can serve a later one.
template <class Item, class Make, class Take>
void Pipeline(std::span<const Item> items, Make make, Take take)
{
    constexpr size_t kMostThreads = 6, kItemsPerThread = 4;
    std::vector<std::packaged_task<Pixels()>> tasks;
    std::vector<std::future<Pixels>> pictures;
    for (const Item& item : items)
        pictures.push_back(tasks.emplace_back([&] { return make(item); }).get_future());

    // Each thread draws its next index from this counter. Nine items get three threads. As the
    // threads are declared last, they are joined before the tasks and the counter they use go
    // away.
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> threads;
    while (threads.size() < kMostThreads && threads.size() * kItemsPerThread < items.size()) {
        threads.emplace_back([&] {
            for (size_t i = next++; i < tasks.size(); i = next++)
                tasks[i]();
        });
    }
    for (size_t i = 0; i < items.size(); ++i)
        take(items[i], pictures[i].get());
}

} // namespace

/// The room of one sprite and its frame.
struct Atlas::Slot {
    explicit Slot(const Sprite& owner) : sprite(&owner)
    {
        const Pixels& held = owner.m_Pixels;
        // For a file only the header is read here; the pixels wait for Prepared. An unreadable
        // one, 0 x 0, still gets a 1 x 1 picture in a 3 x 3 slot.
        size = owner.m_File.empty() ? glm::ivec2(held.width, held.height) : SizeOfPng(owner.m_File);
        size = glm::max(size, 1) + 2 * kFrame;
    }

    bool NeedsOwnPage() const { return std::max(size.x, size.y) > kPageWidth || size.x * size.y > 600'000; }

    const Sprite* sprite;
    glm::ivec2 size, corner{0};
    Page* page = nullptr;
};

struct Atlas::Page {
    explicit Page(glm::ivec2 size) : nodes(size.x) { stbrp_init_target(&packer, size.x, size.y, nodes.data(), size.x); }
    ~Page() { SDL_DestroyTexture(texture); }

    bool Fit(Slot& slot)
    {
        stbrp_rect rect{0, slot.size.x, slot.size.y};
        if (!stbrp_pack_rects(&packer, &rect, 1))
            return false;
        slot.page = this;
        slot.corner = {rect.x, rect.y};
        return true;
    }

    std::vector<stbrp_node> nodes;
    stbrp_context packer{};
    SDL_Texture* texture = nullptr; // made for the first upload, when the page's height is settled
};

Atlas::Atlas(SDL_Renderer* renderer) : m_Renderer(renderer)
{
    Pixels::KeepFormats(); // before the threads of `Pipeline` decode
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    if (info.max_texture_width > 0)
        m_LargestSide = std::min({m_LargestSide, info.max_texture_width, info.max_texture_height});
    // Setting the mode is a probe: it fails where the renderer cannot blend so, and Prepared and
    // Upload then keep to plain alpha.
    m_Premultiplied = SDL_SetRenderDrawBlendMode(renderer, PremultipliedBlending()) == 0;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    Clear();
}

Atlas::~Atlas() = default;

void Atlas::Clear()
{
    DropPages();
    m_SpareArea = 0;
}

void Atlas::DropPages()
{
    static int lastEpoch = 0; // a sprite may outlive one atlas and meet the next
    m_Epoch = ++lastEpoch;
    m_Pages.clear();
    m_OpenPage = nullptr;
    m_HasSpilled = false;
}

bool Atlas::CanGrow() const
{
    // Needs a page; NeedsLargerPage asks only after a spill, which has added one.
    const stbrp_context& first = m_Pages.front()->packer;
    return std::min(first.width, first.height) < m_LargestSide;
}

void Atlas::Preload(std::span<const SpritePtr> sprites)
{
    std::vector<Slot> slots;
    for (const SpritePtr& sprite : sprites) {
        if (sprite->m_Placement.epoch != m_Epoch)
            slots.emplace_back(*sprite);
    }
    std::ranges::sort(slots, std::greater(), [](const Slot& slot) { return slot.size.y; });

    if (m_Pages.empty())
        LayOutFirstPage(slots);
    for (Slot& slot : slots) {
        if (!slot.page)
            Place(slot);
    }
    // The slots have room but no pixels yet, so starting over wastes no uploads of this call. It
    // ends because LayOutFirstPage at least doubles the spare area each time, until all fit or
    // both sides reach the limit.
    if (NeedsLargerPage()) {
        // Better one larger page than two that take turns in every frame.
        DropPages();
        return Preload(sprites);
    }
    Pipeline<Slot>(slots, std::bind_front(&Atlas::Prepared, this), std::bind_front(&Atlas::Upload, this));
}

void Atlas::Add(const Sprite& sprite)
{
    Slot slot(sprite);
    Place(slot);
    Upload(slot, Prepared(slot));
}

void Atlas::LayOutFirstPage(std::span<Slot> slots)
{
    int64_t area = 0;
    for (const Slot& slot : slots)
        area += slot.NeedsOwnPage() ? 0 : slot.size.x * slot.size.y;
    // The more there is to move, the rarer a move should be; and each one doubles the room.
    m_SpareArea =
        std::max(2 * m_SpareArea, static_cast<int>(std::clamp<int64_t>(area / 2, kLeastSpareArea, kMostSpareArea)));

    const bool isNarrow = area * 9 / 8 + m_SpareArea < kPageWidth * m_LargestSide; // packing wastes a little
    const int width = std::min(isNarrow ? kPageWidth : 2 * kPageWidth, m_LargestSide);
    // The page starts at full height to take in what it can, and is trimmed at the end to the
    // height used plus the spare rows. No texture exists yet, so the packer's height alone
    // decides. What finds no room is left to Place.
    m_OpenPage = &AddPage({width, m_LargestSide});
    int usedHeight = 0;
    for (Slot& slot : slots) {
        if (!slot.NeedsOwnPage() && m_OpenPage->Fit(slot))
            usedHeight = std::max(usedHeight, slot.corner.y + slot.size.y);
    }
    m_OpenPage->packer.height = std::min(usedHeight + m_SpareArea / width, m_LargestSide);
}

void Atlas::Place(Slot& slot)
{
    if (slot.NeedsOwnPage()) {
        AddPage(slot.size).Fit(slot);
    } else if (!m_OpenPage || !m_OpenPage->Fit(slot)) {
        // The former open page gets no more sprites. A sprite added before any Preload counts as a
        // spill too, so that the next Preload can lay out a proper first page.
        m_HasSpilled = true;
        m_OpenPage = &AddPage({kPageWidth, std::max(slot.size.y, kMostSpareArea / kPageWidth)});
        m_OpenPage->Fit(slot);
    }
}

Atlas::Page& Atlas::AddPage(glm::ivec2 size)
{
    return *m_Pages.emplace_back(std::make_unique<Page>(size));
}

// Runs on several threads at once, and so changes neither the atlas nor the slot.
Pixels Atlas::Prepared(const Slot& slot) const
{
    Pixels source = slot.sprite->ReadPixels();
    if (source.IsEmpty()) {
        Log::Error("cannot read the picture {}", slot.sprite->Path());
        source = Pixels(1, 1);
    }
    if (m_Premultiplied) {
        for (Rgba& pixel : source.data) {
            const auto scaled = [&](unsigned channel) { return static_cast<uint8_t>((channel * pixel.a + 127) / 255); };
            if (pixel.a != 255)
                pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
        }
    }

    Pixels framed(slot.size.x, slot.size.y);
    // The slot was measured beforehand, for a file from its header. Should the picture read now be
    // wider, the rest is cut off, so that no row runs past its end.
    const int width = std::min(source.width, framed.width - 2 * kFrame);
    for (int y = 0; y < framed.height; ++y) {
        // For a picture 10 high, rows 0 and 1 both take source row 0, and rows 10 and 11 both take
        // row 9.
        const Rgba* row = &source.At(0, std::clamp(y - kFrame, 0, source.height - 1));
        Rgba* target = std::fill_n(&framed.At(0, y), kFrame, row[0]);
        std::fill_n(std::copy_n(row, width, target), kFrame, row[width - 1]);
    }
    return framed;
}

void Atlas::Upload(const Slot& slot, const Pixels& pixels)
{
    SDL_Texture*& texture = slot.page->texture;
    const glm::ivec2 pageSize(slot.page->packer.width, slot.page->packer.height);
    if (!texture) {
        texture =
            SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pageSize.x, pageSize.y);
        if (!texture)
            Log::Error("cannot make a texture of {} x {}: {}", pageSize.x, pageSize.y, SDL_GetError());
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(texture, m_Premultiplied ? PremultipliedBlending() : SDL_BLENDMODE_BLEND);
    }

    const SDL_Rect area{slot.corner.x, slot.corner.y, pixels.width, pixels.height};
    SDL_UpdateTexture(texture, &area, pixels.data.data(), pixels.width * static_cast<int>(sizeof(Rgba)));
    // The origin is the picture's lower left corner and the span runs upwards, while texture rows
    // run downwards. A 10 x 10 picture in a slot at 0, 0 starts at 1, 11 and spans 10, -10, before
    // the division by the page's size.
    slot.sprite->m_Placement = {m_Epoch, texture, Vec2(area.x + kFrame, area.y + area.h - kFrame) / Vec2(pageSize),
                                Vec2(area.w - 2 * kFrame, 2 * kFrame - area.h) / Vec2(pageSize)};
}

} // namespace Engine
