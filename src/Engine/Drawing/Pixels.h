#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SDL_Surface;

namespace Engine {

/// Not premultiplied.
struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
};

/// A picture in memory, top row first.
struct Pixels {
    Pixels() = default;
    Pixels(int columns, int rows, Rgba fill = {}) : width(columns), height(rows), data(size_t(columns) * rows, fill) {}

    /// Takes over a surface of any format. A null one gives no pixels.
    static Pixels Adopt(SDL_Surface* surface);
    /// No pixels if the file cannot be read.
    static Pixels Load(const std::string& file);
    bool SavePng(const std::string& file) const;
    /// To be called before other threads decode pictures: from then on, those threads never make or free SDL's
    /// description of a pixel format that decoding uses.
    static void KeepFormats();

    bool IsEmpty() const { return data.empty(); }
    Rgba& At(int x, int y) { return data[size_t(y) * width + x]; }
    Rgba At(int x, int y) const { return data[size_t(y) * width + x]; }

    int width = 0, height = 0;
    std::vector<Rgba> data;
};

} // namespace Engine
