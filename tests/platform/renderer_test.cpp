/*
 * Draws small scenes with SDL's software and OpenGL drivers in turn, reads the window back and
 * compares its pixels with colours worked out beforehand. The fixture sets up a stage with a
 * scaled container and one image; a test adds to it, calls draw and then looks at pixels through
 * at. The pixels are those of the last draw, so a change to the scene shows only after another.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "base/numbers.hpp"
#include "display/image.hpp"
#include "display/stage.hpp"
#include "platform/sdl/gpu_renderer.hpp"

namespace {

constexpr Color Sky = 0x204060;
constexpr Color Neighbour = 0xFF00FF;
constexpr std::array<Color, 6> Letters{0x800000, 0x008000, 0x000080, 0x808000, 0x008080, 0x404040};

/// Six colours in a cell of 3 x 2, amid pixels that must never show.
Bitmap sheet() {
    Bitmap bitmap{.width = 8, .height = 8, .pixels = std::vector<std::uint32_t>(64, 0xFF000000 | Neighbour)};
    // Fills the cell row by row from column 2, row 3: index 4 lands in row 4, column 3, which is
    // pixel 35.
    for (int index = 0; index < 6; ++index)
        bitmap.pixels[(3 + index / 3) * 8 + 2 + index % 3] = 0xFF000000 | Letters[index];
    return bitmap;
}

/// Draws in a hidden window with one of SDL's drivers. OpenGL needs a display, which the test `window` provides.
class Drawing : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        const bool isSoftware = std::string_view(GetParam()) == "software";
        if (!isSoftware && !SDL_getenv("WHISKERDASH_TEST_DISPLAY")) GTEST_SKIP() << "runs within the test `window`";
        // SDL_Init picks the video driver from this variable, so it has to be set first.
        SDL_setenv("SDL_VIDEODRIVER", isSoftware ? "dummy" : "x11", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        stage.clearColor = Sky;
        stage.addChild(world);
        world.setScale(5);
        world.addChild(image);
    }
    ~Drawing() override { SDL_Quit(); }

    /// Each call makes a new renderer, so the bitmap has to upload itself again.
    void draw(ScreenSize size) {
        // SDL reads the hint while it creates the renderer; it is reset straight afterwards so
        // that it does not outlast this call.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, GetParam());
        const Owned<SDL_Window, SDL_DestroyWindow> window(
            orThrow(SDL_CreateWindow("", 0, 0, size.width, size.height, 0), "open a window"));
        // The plain pointer is kept for reading the pixels after ownership has moved on. The
        // window is declared first and so is destroyed after the renderer.
        SDL_Renderer* sdl = orThrow(SDL_CreateRenderer(window.get(), -1, 0), "draw");
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
        const auto renderer = SdlRenderer::create(OwnedRenderer(sdl), DesktopScreen);
        // Makes sure that each driver exercises the renderer meant for it, rather than both ending
        // up on the same one.
        ASSERT_EQ(dynamic_cast<GpuRenderer*>(renderer.get()) != nullptr, std::string_view(GetParam()) == "opengl");

        stage.render(*renderer);
        width = size.width;
        pixels.resize(std::size_t(size.width) * size.height);
        SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGB888, pixels.data(), size.width * 4);
    }
    // The top byte of an RGB888 pixel carries no colour, so it is masked off before comparing.
    Color at(Point p) const { return pixels.at(floorToInt(p.y) * width + floorToInt(p.x)) & White; }

    static void expectNear(Color seen, Color expected) {
        // Compares red, green and blue separately, since blending may round each of them a little
        // differently.
        for (const int shift : {16, 8, 0})
            EXPECT_NEAR(seen >> shift & 0xFF, expected >> shift & 0xFF, 2) << std::hex << seen;
    }

    // Members are built from top to bottom: the image needs the finished frame, and the frame
    // points at the bitmap.
    Bitmap bitmap = sheet();
    Frame frame{.bitmap = &bitmap, .cell = {2, 3, 3, 2}, .width = 3, .height = 2};
    Stage stage{1920, 1080};
    Container world;
    Image image{frame, {10, 10}};
    int width = 0;
    std::vector<std::uint32_t> pixels;
};

TEST_P(Drawing, EveryMirrorAndQuarterTurnLandsOnItsOwnPixels) {
    std::vector<Image*> images;
    // Scale 0.4 is finer than a game pixel, and x 0 is half off the screen.
    for (const double scale : {1.0, 3.0, 0.4}) {
        // Bit 0 mirrors across, bit 1 mirrors down, and the upper two bits count quarter turns:
        // way 6 is mirrored down and turned once.
        for (int way = 0; way < 16; ++way) {
            Image& placed = world.emplace<Image>(frame, Point{20.0 * way, 40 + 50 * scale});
            placed.scaleX = way & 1 ? -scale : scale;
            placed.scaleY = way & 2 ? -scale : scale;
            placed.rotation = Pi / 2 * (way >> 2);
            placed.pivotX = 1;
            images.push_back(&placed);
        }
    }
    draw(DesktopScreen);

    for (const Image* placed : images) {
        // Walks the centres of 5 x 4 texels, which are the 3 x 2 cell and a ring of one around it.
        // Index 13 is (2.5, 1.5), the last letter; index 0 is (-0.5, -0.5), where the sky must
        // show.
        for (int index = 0; index < 20; ++index) {
            const Point texel{index % 5 - 0.5, std::floor(index / 5.0) - 0.5};
            const Point onScreen = placed->localToGlobal(texel);
            if (onScreen.x < 0) continue;
            const bool isInside = placed->localBounds().contains(texel);
            const Color expected = isInside ? Letters[floorToInt(texel.y) * 3 + floorToInt(texel.x)] : Sky;
            ASSERT_EQ(at(onScreen), expected) << "image at " << placed->x << "," << placed->y << ", texel " << index;
        }
    }
}

TEST_P(Drawing, AnOddWindowGetsBarsAndNeitherSeamsNorBleeding) {
    // The world is 1920 / 5 = 384 wide and 216 high. The images run from -2.5 to 387.5 and are 2 x
    // 108 = 216 high, so they cover it all, with their edges between whole pixels.
    for (int column = -1; column < 129; ++column)
        world.emplace<Image>(frame, Point{3.0 * column + 0.5, 0}).scaleY = 108;
    draw({1001, 700});

    const Rect box = letterbox(DesktopScreen, {1001, 700});
    for (int x = 0; x < 1001; ++x) {
        ASSERT_EQ(at({1.0 * x, box.y - 1}), Black);
        ASSERT_EQ(at({1.0 * x, box.bottom()}), Black);
        // Looks at the first and last rows of the picture. Each pixel must be exactly one letter:
        // sky would be a seam, the neighbour's colour a bleed, and a mixture would match none.
        for (const double y : {box.y, box.bottom() - 1})
            ASSERT_EQ(std::ranges::count(Letters, at({1.0 * x, y})), 1) << x;
    }
}

TEST_P(Drawing, TintAlphaAndFilterRecolour) {
    struct Case {
        Color tint;
        double alpha;
        std::optional<ColorFilter> filter;
        Color expected;
    };
    // The image's first pixel is 0x800000. Half alpha over the sky averages red to (0x80 + 0x20) /
    // 2 = 0x50. In the last row brightness comes first and gives 0xC04040; the negative amount
    // then moves each channel away from the tint by half its distance: red falls to 0xA0, green
    // stops at 0 and blue rises to 0x60.
    for (const Case& row :
         {Case{0x800000, 1, {}, 0x400000},
          {White, 0.5, {}, 0x502030},
          {White, 1, ColorFilter{.brightness = 1}, White},
          {White, 1, ColorFilter{.brightness = 0.25}, 0xC04040},
          {White, 1, ColorFilter{.brightness = 0.25, .tint = 0xFFFF00, .tintAmount = -0.5}, 0xA00060}}) {
        // The same image and container serve every row, so all three settings are written each
        // time, an empty filter included.
        image.tint = row.tint;
        image.setAlpha(row.alpha);
        world.filter = row.filter;
        draw(DesktopView);
        expectNear(at({10, 10}), row.expected);
        EXPECT_EQ(at({9, 10}), Sky);
    }
}

TEST_P(Drawing, AClipHoldsForItsContainerOnly) {
    // Leaves x from 11 and y below 11: the image loses its first column, and the white quad its
    // rows from 11 down.
    world.clipRect = Rect{11, 0, 100, 11};
    world.emplace<Image>(frame, Point{10, 10}).setScale(0.2);  // fine, and clipped away
    world.emplace<Quad>(50, 50, White).x = 12;
    // Hangs on the stage itself, outside the clip and the scale of 5, so it covers just one world
    // unit in the corner.
    stage.emplace<Quad>(5, 5, White);
    draw(DesktopView);

    EXPECT_EQ(at({10, 10}), Sky);
    EXPECT_EQ(at({11, 10}), Letters[1]);
    EXPECT_EQ(at({12, 10}), White);
    EXPECT_EQ(at({12, 11}), Sky);
    EXPECT_EQ(at({0, 0}), White);
}

INSTANTIATE_TEST_SUITE_P(Renderer, Drawing, testing::Values("software", "opengl"),
                         [](const auto& info) { return info.param; });

}  // namespace
