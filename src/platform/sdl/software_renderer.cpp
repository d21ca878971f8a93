/*
 * Draws quads with SDL's software renderer at the lowest cost that keeps the picture exact. A
 * frame begins on the small canvas if there is one, and the first quad that does not fit its
 * pixels has the canvas enlarged into the output, where the rest of the frame is drawn. Flat
 * upright quads become plain fills, other upright ones straight copies, and turned or mirrored
 * ones rotated copies. Quads drawn before and after the switch keep their order, because the
 * canvas is copied at that moment.
 */
#include "platform/sdl/software_renderer.hpp"

#include <utility>

#include <algorithm>
#include <utility>

#include "base/numbers.hpp"

namespace {

constexpr double GamePixel = 1.0 * DesktopScreen.width / DesktopView.width;
constexpr double DegreesPerRadian = 180 / Pi;

/// Whether each of the picture's pixels is a whole number of game pixels. One that is stretched along one axis more
/// than the other is a band of flat colours, and loses nothing either.
bool fitsGamePixels(const Transform& transform) {
    constexpr double Tolerance = 1e-6;
    // The lengths of the transformed axes are the scales, here counted in game pixels. Scales of 2
    // and 2 fit, 1.5 and 1.5 do not, and 0.5 and 3 pass as a stretched band because the larger is
    // at least 1.
    const double across = std::hypot(transform.a, transform.b) / GamePixel;
    const double down = std::hypot(transform.c, transform.d) / GamePixel;
    if (std::abs(across - down) > Tolerance) return std::max(across, down) > 1 - Tolerance;
    return std::abs(across - std::round(across)) < Tolerance;
}

SDL_Rect toSdl(const Frame::Cell& cell) {
    return {cell.x, cell.y, cell.width, cell.height};
}

Rect boundsOf(const DrawnQuad& quad) {
    return quad.transform.apply(Rect{0, 0, 1.0 * quad.cell.width, 1.0 * quad.cell.height});
}

}  // namespace

SoftwareRenderer::SoftwareRenderer(OwnedRenderer renderer, ScreenSize screen)
    : SdlRenderer(std::move(renderer), screen) {
    if (screen != DesktopScreen) return;
    canvas.reset(SDL_CreateTexture(sdl(), SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, DesktopView.width,
                                   DesktopView.height));
}

void SoftwareRenderer::beginFrame(Color clearColor) {
    // The target is chosen before the base class begins the frame. Without a canvas, or if SDL
    // refuses it as a target, the frame is drawn straight to the output.
    isOnCanvas = canvas && SDL_SetRenderTarget(sdl(), canvas.get()) == 0;
    SdlRenderer::beginFrame(clearColor);
}

void SoftwareRenderer::endFrame() {
    // A frame that stayed on the canvas to its end reaches the output here.
    leaveCanvas();
    SdlRenderer::endFrame();
}

void SoftwareRenderer::leaveCanvas() {
    // Clearing the flag makes any further call in the same frame do nothing.
    if (!std::exchange(isOnCanvas, false)) return;
    SDL_SetRenderTarget(sdl(), nullptr);
    // A clip would cut the enlarged canvas. Aiming at the box afterwards brings the frame's own
    // clip back.
    SDL_RenderSetClipRect(sdl(), nullptr);
    SDL_SetRenderDrawColor(sdl(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(sdl());

    const Rect box = outputBox();
    const SDL_Rect enlarged{truncToInt(box.x), truncToInt(box.y), truncToInt(box.width), truncToInt(box.height)};
    SDL_RenderCopy(sdl(), canvas.get(), nullptr, &enlarged);
    aimAt(box);
}

void SoftwareRenderer::paint(const DrawnQuad& quad) {
    // Tried first, so that a flat quad of any scale does not force the frame off the canvas.
    if (fillIfFlat(quad)) return;
    // Has to come before any corners or pixel boxes are worked out, since those depend on the
    // render target.
    if (!fitsGamePixels(quad.transform)) leaveCanvas();

    // Stands in for the bitmap of a turned quad that has none, and the tint gives it its colour.
    // It owns its texture, so it must live until the copy below is done.
    const Bitmap whitePixel{.width = 1, .height = 1, .pixels = std::vector<std::uint32_t>(quad.bitmap ? 0 : 1, ~0U)};
    SDL_Texture* texture = textureOf(quad.bitmap ? *quad.bitmap : whitePixel).get();
    const SDL_Color color = colorOf(quad.tint, quad.alpha);
    // The modulation stays on the texture, which other quads of the same bitmap share, so it is
    // set anew for every copy.
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);

    // An upright quad with a negative scale is mirrored or half turned, which a straight copy
    // cannot show.
    const bool isPlain = isUpright(quad.transform) && quad.transform.a > 1e-9 && quad.transform.d > 0;
    if (isPlain) {
        copyUpright(quad, texture);
    } else {
        copyTurned(quad, texture);
    }
}

// True means that the quad is dealt with, even when its box covers no pixel and nothing is filled.
bool SoftwareRenderer::fillIfFlat(const DrawnQuad& quad) {
    if (!isUpright(quad.transform)) return false;

    SDL_Color color = colorOf(quad.tint, quad.alpha);
    if (quad.bitmap) {
        const SdlTexture& texture = textureOf(*quad.bitmap);
        if (!texture.isOneColor(quad.cell)) return false;
        const std::uint32_t pixel = texture.pixelAt(quad.cell.x, quad.cell.y);
        // Multiplies tint and pixel as fractions of 255, rounding down: 200 times 128 gives 100.
        const auto times = [pixel](Uint8 channel, int shift) { return Uint8(channel * (pixel >> shift & 0xFF) / 255); };
        color = {times(color.r, 16), times(color.g, 8), times(color.b, 0), times(color.a, 24)};
    }
    const SDL_Rect box = pixelsOf(boundsOf(quad));
    if (!SDL_RectEmpty(&box)) fill(box, color);
    return true;
}

void SoftwareRenderer::copyUpright(const DrawnQuad& quad, SDL_Texture* texture) {
    const SDL_Rect from = toSdl(quad.cell);
    const SDL_Rect to = pixelsOf(boundsOf(quad));
    if (!SDL_RectEmpty(&to)) SDL_RenderCopy(sdl(), texture, &from, &to);
}

// SDL mirrors a picture within its box, and then turns the box about a corner.
void SoftwareRenderer::copyTurned(const DrawnQuad& quad, SDL_Texture* texture) {
    const auto [topLeft, topRight, bottomRight, bottomLeft] = cornersOf(quad);
    // A negative determinant means that the quad is mirrored.
    const bool isMirrored = quad.transform.a * quad.transform.d < quad.transform.b * quad.transform.c;
    // A mirrored quad starts from its top right corner, so that the flipped box extends the right
    // way. With a = 2 and d = -2 the edge then points left: the angle is 180 degrees, and together
    // with the horizontal flip that turns the picture upside down.
    const Point origin = isMirrored ? topRight : topLeft;
    const Point along = (isMirrored ? topLeft : topRight) - origin;

    const SDL_Rect from = toSdl(quad.cell);
    const SDL_Rect to{roundToInt(origin.x), roundToInt(origin.y), roundToInt(distance(topLeft, topRight)),
                      roundToInt(distance(topLeft, bottomLeft))};
    if (SDL_RectEmpty(&to)) return;

    // Relative to the box's top left; a null pointer would turn it about its centre.
    const SDL_Point corner{0, 0};
    SDL_RenderCopyEx(sdl(), texture, &from, &to, std::atan2(along.y, along.x) * DegreesPerRadian, &corner,
                     isMirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}
