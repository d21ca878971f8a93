/*
 * Stores a picture in two passes. The first gives each new colour the next place in the table; the
 * second writes one place per pixel, in the narrowest type that can number the table. Past 65536
 * colours the table is dropped and the pixels themselves are stored. The reading methods depend on
 * which of the three vectors `places` holds.
 */
#include "platform/sdl/indexed_pixels.hpp"

#include <limits>
#include <unordered_map>

namespace {

using PlaceOf = std::unordered_map<std::uint32_t, std::uint32_t>;

/// Calls `visit(x, y, colour)` for each pixel, row by row.
template <typename Visit>
void forEachPixel(const std::uint32_t* pixels, int width, int height, int pitch, Visit visit) {
    for (int y = 0; y < height; ++y) {
        // The source rows may be wider than the picture, so they are stepped by `pitch`, while the
        // copy is packed by `width`.
        const std::uint32_t* row = pixels + std::size_t(y) * pitch;
        for (int x = 0; x < width; ++x) visit(x, y, row[x]);
    }
}

// Needs at least one pixel, and every colour already in `placeOf`, as `at` throws for a missing
// one.
template <typename Place>
std::vector<Place> placesOf(const std::uint32_t* pixels, int width, int height, int pitch, const PlaceOf& placeOf) {
    std::vector<Place> places(std::size_t(width) * height);
    // Pixel art comes in runs: most pixels are the colour of the one before.
    std::uint32_t last = pixels[0];
    // The cast loses nothing, since the caller picks `Place` by the number of colours.
    Place lastPlace = Place(placeOf.at(last));
    forEachPixel(pixels, width, height, pitch, [&](int x, int y, std::uint32_t color) {
        if (color != last) {
            last = color;
            lastPlace = Place(placeOf.at(color));
        }
        places[std::size_t(y) * width + x] = lastPlace;
    });
    return places;
}

}  // namespace

IndexedPixels::IndexedPixels(const std::uint32_t* pixels, int width, int height, int pitch) : width(width) {
    // Without pixels there is no first colour to read, and the table and places stay empty.
    if (width <= 0 || height <= 0) return;
    PlaceOf placeOf;
    std::uint32_t last = pixels[0];
    placeOf.emplace(last, 0);
    colors.push_back(last);
    forEachPixel(pixels, width, height, pitch, [&](int /*x*/, int /*y*/, std::uint32_t color) {
        if (color == last) return;
        last = color;
        // The table's size before the push is the new colour's index. Red, red, blue, red gives
        // the table red, blue and the places 0, 0, 1, 0.
        if (placeOf.try_emplace(color, std::uint32_t(colors.size())).second) colors.push_back(color);
    });

    // Places start at 0, so 256 colours need only 0 to 255 and still fit a byte.
    if (colors.size() <= std::numeric_limits<std::uint8_t>::max() + 1U) {
        places = placesOf<std::uint8_t>(pixels, width, height, pitch, placeOf);
    } else if (colors.size() <= std::numeric_limits<std::uint16_t>::max() + 1U) {
        places = placesOf<std::uint16_t>(pixels, width, height, pitch, placeOf);
    } else {
        // Too many colours for a table to save anything: the pixels are kept as they are.
        std::vector<std::uint32_t> plain(std::size_t(width) * height);
        forEachPixel(pixels, width, height, pitch,
                     [&](int x, int y, std::uint32_t color) { plain[std::size_t(y) * width + x] = color; });
        places = std::move(plain);
        // An empty table goes with 32-bit places, so `bytes` adds nothing for it.
        colors.clear();
    }
}

std::uint32_t IndexedPixels::at(int x, int y) const {
    const std::size_t pixel = std::size_t(y) * width + x;
    // This case must come first: the values held here are colours, not indexes into the table,
    // which is empty.
    if (const auto* plain = std::get_if<std::vector<std::uint32_t>>(&places)) return (*plain)[pixel];
    return std::visit([&](const auto& held) { return colors[held[pixel]]; }, places);
}

bool IndexedPixels::isOneColor(const Frame::Cell& cell) const {
    // The same place is the same colour, whichever way the places are kept.
    return std::visit(
        [&](const auto& held) {
            // The cell must lie within the picture and hold a pixel, as its first one is read
            // unchecked.
            const auto first = held[std::size_t(cell.y) * width + cell.x];
            for (int y = cell.y; y < cell.y + cell.height; ++y) {
                const auto* row = held.data() + std::size_t(y) * width;
                for (int x = cell.x; x < cell.x + cell.width; ++x) {
                    if (row[x] != first) return false;
                }
            }
            return true;
        },
        places);
}

std::size_t IndexedPixels::bytes() const {
    const std::size_t pixels = std::visit([](const auto& held) { return held.size() * sizeof(held[0]); }, places);
    return pixels + colors.size() * sizeof(colors[0]);
}
