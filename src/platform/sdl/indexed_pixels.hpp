#pragma once

#include <cstddef>
#include <cstdint>
#include <variant>
#include <vector>

#include "display/bitmap.hpp"

/// A copy of a bitmap's pixels to read back, each kept as its place in a table of the bitmap's colours. Pixel art has
/// a few hundred colours, so a sheet takes a half or a quarter of the room that its plain pixels would.
class IndexedPixels {
public:
    /// `pixels` are 0xAARRGGBB, `pitch` pixels apart from row to row.
    IndexedPixels(const std::uint32_t* pixels, int width, int height, int pitch);

    /// 0xAARRGGBB.
    std::uint32_t at(int x, int y) const;
    bool isOneColor(const Frame::Cell& cell) const;
    /// What the copy holds, table and all.
    std::size_t bytes() const;

private:
    int width = 0;
    std::vector<std::uint32_t> colors;
    /// A byte for each pixel while the colours fit one, then two; with more still, the colours themselves.
    std::variant<std::vector<std::uint8_t>, std::vector<std::uint16_t>, std::vector<std::uint32_t>> places;
};
