#pragma once

#include <cstdint>
#include <vector>

namespace assetc::art {

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;

    bool isClear() const { return alpha == 0; }
    /// This colour as it looks when laid on `below`.
    Colour over(Colour below) const;

    friend auto operator<=>(Colour, Colour) = default;
};

/// Colours from the lightest to the darkest.
using Ramp = std::vector<Colour>;

struct Pixel {
    int x = 0;
    int y = 0;

    friend Pixel operator+(Pixel a, Pixel b) { return {a.x + b.x, a.y + b.y}; }
    friend Pixel operator-(Pixel a, Pixel b) { return {a.x - b.x, a.y - b.y}; }
};

/// A rectangle of whole pixels.
struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int right() const { return x + width; }
    int bottom() const { return y + height; }
    Pixel corner() const { return {x, y}; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool contains(Pixel p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    Box moved(Pixel by) const { return {x + by.x, y + by.y, width, height}; }
    Box grown(int by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
    Box united(const Box& other) const;

    template <class Visit>
    void forEachPixel(Visit visit) const {
        for (int row = y; row < bottom(); ++row) {
            for (int column = x; column < right(); ++column) visit(Pixel{column, row});
        }
    }

    friend bool operator==(const Box&, const Box&) = default;
};

/// Pixels on an endless clear plane, and the box that they are flipped and turned in. They may stick out of it.
class Picture {
public:
    Picture() = default;
    explicit Picture(Box box);

    Colour at(Pixel p) const { return stored.contains(p) ? pixels[indexOf(p)] : Colour{}; }
    bool isDrawn(Pixel p) const { return !at(p).isClear(); }
    void set(Pixel p, Colour colour);
    /// Lays `other`, moved by `offset`, on this picture.
    void draw(const Picture& other, Pixel offset = {});
    void move(Pixel by);

    /// The smallest box that holds every drawn pixel.
    Box drawnBounds() const;
    /// The pixels of `area`, row by row.
    std::vector<Colour> rowsOf(const Box& area) const;

    template <class Visit>
    void forEachDrawn(Visit visit) const {
        stored.forEachPixel([&](Pixel p) {
            if (const Colour colour = pixels[indexOf(p)]; !colour.isClear()) visit(p, colour);
        });
    }

    Box box;

private:
    std::size_t indexOf(Pixel p) const { return std::size_t(p.y - stored.y) * stored.width + (p.x - stored.x); }
    void makeRoomFor(const Box& area);

    Box stored;
    std::vector<Colour> pixels;
};

}  // namespace assetc::art
