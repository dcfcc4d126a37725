/*
 * Judges a picture by its first bytes and its header before a decoder allocates anything for it.
 * DecodeImage finds the pixel count by walking PNG chunks or JPEG segments, and only a count from
 * 1 to kMostDecodedPixels reaches SDL_image; 0 stands for a refusal. CompactSprite shrinks large
 * pictures while the sprite keeps their original size.
 */
#include "Engine/Drawing/Decoding.h"

#include <SDL_image.h>

#define STB_IMAGE_RESIZE_IMPLEMENTATION
#define STB_IMAGE_RESIZE_STATIC
#include <stb/stb_image_resize.h>

#include <algorithm>
#include <fstream>

namespace Engine {
namespace {

using namespace std::string_view_literals;

// The sv suffix keeps the zero bytes. The text ends with the header chunk's type, so width and
// height follow directly after it.
constexpr auto kPngStart = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;
constexpr auto kJpegStart = "\xff\xd8"sv;
constexpr int kLongestSpriteSide = 512;

/// What lies past the end is left out.
uint32_t BigEndian(std::string_view bytes, size_t offset, size_t count)
{
    uint32_t value = 0;
    for (const char byte : bytes.substr(std::min(offset, bytes.size()), count))
        value = value << 8 | static_cast<uint8_t>(byte);
    return value;
}

/// A file that is cut short gives 0, since the decoder would go on with whatever its buffers held.
uint64_t PngPixelCount(std::string_view file)
{
    constexpr uint64_t kSignatureBytes = 8, kChunkFrameBytes = 12; // length, type and checksum
    // Each step is at least 12 bytes, so the walk ends, and in 64 bits the sum cannot wrap.
    for (uint64_t at = kSignatureBytes; at + kChunkFrameBytes <= file.size();
         at += kChunkFrameBytes + BigEndian(file, at, 4)) {
        if (file.substr(at + 4, 4) == "IEND")
            return uint64_t{BigEndian(file, kPngStart.size(), 4)} * BigEndian(file, kPngStart.size() + 4, 4);
    }
    return 0;
}

/// Walks the segments up to the frame header. Anything irregular gives 0, since a decoder might make another
/// header of it.
uint64_t JpegPixelCount(std::string_view file)
{
    constexpr uint32_t kFill = 0xffff, kBaseline = 0xffc0, kProgressive = 0xffc2, kFirstApplicationData = 0xffe0;
    constexpr uint32_t kHuffmanTables = 0xffc4, kQuantisationTables = 0xffdb, kRestartInterval = 0xffdd;

    for (size_t at = kJpegStart.size(); at < file.size();) {
        const uint32_t marker = BigEndian(file, at, 2);
        // A segment's length counts its own two bytes but not the marker's.
        const uint32_t length = BigEndian(file, at + 2, 2);
        // Marker, length and a precision byte come first, so the height is at 5 and the width at
        // 7.
        if (marker >= kBaseline && marker <= kProgressive)
            return uint64_t{BigEndian(file, at + 5, 2)} * BigEndian(file, at + 7, 2);

        const bool isTable = marker == kHuffmanTables || marker == kQuantisationTables || marker == kRestartInterval;
        // 0xff may be repeated before a marker; one byte on, the second may begin the real one.
        if (marker == kFill)
            at += 1;
        else if ((isTable || marker >= kFirstApplicationData) && length >= 2)
            at += 2 + length;
        else
            break;
    }
    return 0;
}

Pixels Resized(const Pixels& source, int width, int height)
{
    constexpr int kChannels = 4, kAlphaChannel = 3;
    Pixels target(width, height);
    // Given the alpha channel, stb weights colours by it, so that clear pixels do not tint the
    // edges.
    stbir_resize_uint8_srgb(&source.data[0].r, source.width, source.height, 0, &target.data[0].r, width, height, 0,
                            kChannels, kAlphaChannel, 0);
    return target;
}

} // namespace

Pixels DecodeImage(std::string_view bytes)
{
    const bool isPng = bytes.starts_with(kPngStart);
    if ((!isPng && !bytes.starts_with(kJpegStart)) || bytes.size() > INT32_MAX)
        return {};
    const uint64_t pixelCount = isPng ? PngPixelCount(bytes) : JpegPixelCount(bytes);
    if (pixelCount == 0 || pixelCount > kMostDecodedPixels)
        return {};

    // SDL reads the bytes in place and the loaders leave the stream open, so it is closed here
    // after decoding.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    return Pixels::Adopt(isPng ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get()));
}

glm::ivec2 SizeOfPng(const std::string& file)
{
    // Filled with zeros, so that a missing or very short file fails the test below.
    std::string header(kPngStart.size() + 8, 0);
    std::ifstream(file, std::ios::binary).read(header.data(), std::ssize(header));
    const uint64_t width = BigEndian(header, kPngStart.size(), 4), height = BigEndian(header, kPngStart.size() + 4, 4);
    const bool isSound = header.starts_with(kPngStart) && width * height > 0 && width * height <= kMostDecodedPixels;
    return isSound ? glm::ivec2(width, height) : glm::ivec2(0);
}

SpritePtr CompactSprite(std::string path, Pixels pixels, Vec2 pivot)
{
    if (pixels.IsEmpty())
        return nullptr;

    // Taken before shrinking: a picture of 1024 x 256 is stored as 512 x 128 but keeps its shape.
    const Sprite::Shape shape{Vec2(pixels.width, pixels.height), pivot};
    if (const int longest = std::max(pixels.width, pixels.height); longest > kLongestSpriteSide) {
        // Without the minimum of 1, 2000 x 2 would shrink to a height of 0.
        const auto shrunk = [&](int side) { return std::max(1, side * kLongestSpriteSide / longest); };
        pixels = Resized(pixels, shrunk(pixels.width), shrunk(pixels.height));
    }
    return Sprite::FromPixels(std::move(path), std::move(pixels), shape);
}

} // namespace Engine
