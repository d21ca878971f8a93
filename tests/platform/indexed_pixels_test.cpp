/*
 * Packs generated pictures into IndexedPixels and compares the copy with its source, pixel by
 * pixel and by size. A one-colour square in the corner, with a changing sequence around it, gives
 * isOneColor both answers to find.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/sdl/indexed_pixels.hpp"

namespace {

constexpr int Width = 300;
constexpr int Height = 250;
/// Rows are padded, as a surface's may be.
constexpr int Pitch = Width + 5;

/// `colours` different colours: one in a square at the top left, and the others in a wrapping sequence elsewhere.
std::vector<std::uint32_t> picture(std::uint32_t colours) {
    // The padding holds a colour the picture never uses, so reading it too would turn 256 colours
    // into 257 and show in the size.
    std::vector<std::uint32_t> pixels(std::size_t(Pitch) * Height, 0xDEADBEEF);
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            // Needs at least two colours, or the remainder divides by 0. With 257 the sequence
            // runs from 1 to 256. With 70000, the values missed under the square recur 69999
            // pixels later, so all of them appear.
            const std::uint32_t place = (x < 10 && y < 10) ? 0 : 1 + std::uint32_t(y * Width + x) % (colours - 1);
            pixels[std::size_t(y) * Pitch + x] = 0x80000000U | place;
        }
    }
    return pixels;
}

TEST(IndexedPixels, ReadsBackEveryPixelInAsLittleRoomAsTheColoursAllow) {
    struct Case {
        std::uint32_t colours;
        std::size_t bytesPerPixel;
    };
    for (const Case& test : {Case{2, 1}, Case{256, 1}, Case{257, 2}, Case{539, 2}, Case{65536, 2}, Case{70000, 4}}) {
        SCOPED_TRACE(test.colours);
        const std::vector<std::uint32_t> pixels = picture(test.colours);
        const IndexedPixels copy(pixels.data(), Width, Height, Pitch);
        int wrong = 0;
        for (int y = 0; y < Height; ++y) {
            for (int x = 0; x < Width; ++x) wrong += copy.at(x, y) != pixels[std::size_t(y) * Pitch + x];
        }
        EXPECT_EQ(wrong, 0);
        // The table takes four bytes a colour: 257 colours make 150000 + 1028 = 151028 bytes.
        const std::size_t table = test.bytesPerPixel == 4 ? 0 : test.colours * 4;
        EXPECT_EQ(copy.bytes(), std::size_t(Width) * Height * test.bytesPerPixel + table);

        EXPECT_TRUE(copy.isOneColor({0, 0, 10, 10}));
        EXPECT_TRUE(copy.isOneColor({9, 9, 1, 1}));
        EXPECT_FALSE(copy.isOneColor({0, 0, 11, 10}));
        EXPECT_FALSE(copy.isOneColor({0, 0, 10, 11}));
        // Neighbours in the sequence differ unless it has a single value, as with two colours.
        EXPECT_EQ(copy.isOneColor({100, 100, 2, 1}), test.colours == 2);
    }
}

TEST(IndexedPixels, TellsApartColoursThatDifferOnlyInAlpha) {
    const std::vector<std::uint32_t> pixels{0x00FFFFFF, 0xFFFFFFFF, 0x00FFFFFF, 0x00FFFFFF};
    const IndexedPixels copy(pixels.data(), 2, 2, 2);
    EXPECT_EQ(copy.at(1, 0), 0xFFFFFFFFU);
    EXPECT_EQ(copy.at(0, 1), 0x00FFFFFFU);
    EXPECT_TRUE(copy.isOneColor({0, 1, 2, 1}));
    EXPECT_FALSE(copy.isOneColor({0, 0, 2, 1}));
}

}  // namespace
