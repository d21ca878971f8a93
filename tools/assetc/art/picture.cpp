/*
 * Blends colours, joins boxes and keeps a picture's pixels in one row-by-row buffer that grows on
 * demand. Drawing reads through `at` and writes through `set`, which calls `makeRoomFor` when a
 * visible pixel lands outside the buffer. `stored` and `pixels` must change together, since a
 * pixel's index follows from both. Growth leaves the public `box` alone.
 */
#include "assetc/art/picture.hpp"

#include <algorithm>

#include "assetc/art/source.hpp"

namespace assetc::art {

namespace {

constexpr int Opaque = 255;
constexpr int LargestSide = 8192;
/// Room taken beyond what is asked for, so that a growing picture is not copied for every pixel.
constexpr int SpareRoom = 16;

}  // namespace

Colour Colour::over(Colour below) const {
    if (alpha == Opaque || below.isClear()) return *this;
    // Half-clear red 200 (alpha 128) on opaque red 100 gives `showing` 127, `total` 255 and red
    // 150.
    const int showing = below.alpha * (Opaque - alpha) / Opaque;
    const int total = alpha + showing;
    const auto mix = [&](int top, int bottom) { return std::uint8_t((top * alpha + bottom * showing) / total); };
    return {mix(red, below.red), mix(green, below.green), mix(blue, below.blue), std::uint8_t(total)};
}

Box Box::united(const Box& other) const {
    if (isEmpty()) return other;
    if (other.isEmpty()) return *this;
    const int left = std::min(x, other.x);
    const int top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Picture::Picture(Box box) : box(box) {
    if (!box.isEmpty()) makeRoomFor(box);
}

void Picture::set(Pixel p, Colour colour) {
    if (!stored.contains(p)) {
        if (colour.isClear()) return;
        // The margin grows with the buffer: at 40 by 80 it is 16 + 10, so room is asked for 26
        // pixels on all sides of `p`.
        makeRoomFor(Box{p.x, p.y, 1, 1}.grown(SpareRoom + std::min(stored.width, stored.height) / 4));
    }
    pixels[indexOf(p)] = colour.isClear() ? Colour{} : colour;
}

void Picture::draw(const Picture& other, Pixel offset) {
    other.forEachDrawn([&](Pixel p, Colour colour) { set(p + offset, colour.over(at(p + offset))); });
}

void Picture::move(Pixel by) {
    box = box.moved(by);
    stored = stored.moved(by);
}

Box Picture::drawnBounds() const {
    // The limits start inside out, so an undrawn picture keeps `most` left of `least` and yields
    // an empty box.
    Pixel least{stored.right(), stored.bottom()};
    Pixel most{stored.x - 1, stored.y - 1};
    forEachDrawn([&](Pixel p, Colour) {
        least = {std::min(least.x, p.x), std::min(least.y, p.y)};
        most = {std::max(most.x, p.x), std::max(most.y, p.y)};
    });
    return most.x < least.x ? Box{} : Box{least.x, least.y, most.x - least.x + 1, most.y - least.y + 1};
}

std::vector<Colour> Picture::rowsOf(const Box& area) const {
    std::vector<Colour> rows;
    rows.reserve(std::size_t(area.width) * area.height);
    area.forEachPixel([&](Pixel p) { rows.push_back(at(p)); });
    return rows;
}

void Picture::makeRoomFor(const Box& area) {
    const Box wider = stored.united(area);
    if (wider.width > LargestSide || wider.height > LargestSide) {
        throw Fault("the picture is over " + std::to_string(LargestSide) + " pixels across");
    }
    // `rowsOf` finds the old pixels through the old `stored`, so `stored` may change only
    // afterwards.
    pixels = rowsOf(wider);
    stored = wider;
}

}  // namespace assetc::art
