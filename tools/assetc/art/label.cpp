/*
 * Turns text into small quads with stb_easy_font, fills each one as a box of whole pixels, and
 * measures text with the same font.
 */
#include "assetc/art/label.hpp"

#include <array>

#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_easy_font.h>

namespace assetc::art {

void writeLabel(Picture& picture, Pixel topLeft, std::string text, Colour ink) {
    struct Vertex {
        float x, y, z;
        std::uint32_t colour;
    };
    using Quad = std::array<Vertex, 4>;
    constexpr std::size_t MostQuadsInALetter = 16;
    std::vector<Quad> quads(text.size() * MostQuadsInALetter);
    // The call returns how many quads it wrote, so this cuts the buffer to those in use.
    quads.resize(stb_easy_font_print(0, 0, text.data(), nullptr, quads.data(), int(quads.size() * sizeof(Quad))));
    for (const Quad& quad : quads) {
        const Box stroke{int(quad[0].x), int(quad[0].y), int(quad[2].x - quad[0].x), int(quad[2].y - quad[0].y)};
        stroke.moved(topLeft).forEachPixel([&](Pixel p) { picture.set(p, ink); });
    }
}

int labelWidthOf(std::string text) {
    return stb_easy_font_width(text.data());
}

}  // namespace assetc::art
