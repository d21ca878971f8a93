#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

/// A renderer's own copy of a bitmap.
class Texture {
public:
    virtual ~Texture() = default;
};

/// Pixels to draw from. They are neither decoded nor uploaded until they are first drawn.
struct Bitmap {
    int width = 0;
    int height = 0;
    /// An embedded PNG file; or empty, and then `pixels` holds 0xAARRGGBB, row by row, not premultiplied.
    std::string_view png;
    std::vector<std::uint32_t> pixels;
    /// Pixel art is sampled nearest-neighbour; only system-font text is smoothed.
    bool smooth = false;

    /// Filled by the renderer on demand. Resetting it frees the memory, and is always safe.
    mutable std::unique_ptr<Texture> texture;
};

/// A picture within a bitmap. Its empty borders are trimmed off, but still count toward its size.
struct Frame {
    const Bitmap* bitmap = nullptr;
    struct Cell {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    } cell;
    /// Where the cell lies in the untrimmed picture.
    int offsetX = 0;
    int offsetY = 0;
    int width = 0;
    int height = 0;

    static Frame whole(const Bitmap& bitmap) {
        return {&bitmap, {0, 0, bitmap.width, bitmap.height}, 0, 0, bitmap.width, bitmap.height};
    }
};
