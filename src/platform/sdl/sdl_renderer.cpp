/*
 * Carries a frame from the stage to SDL. `beginFrame` clears the output and sets `toTarget`, the
 * mapping from screen to output pixels that clips, fills and quads all go through; `draw` passes
 * each quad to the subclass's `paint`; `endFrame` flushes and presents. A subclass may hold quads
 * back, so `flush` must come before anything that would change how they are drawn.
 */
#include "platform/sdl/sdl_renderer.hpp"

#include <algorithm>

#include "base/numbers.hpp"
#include "platform/sdl/gpu_renderer.hpp"
#include "platform/sdl/software_renderer.hpp"

namespace {

constexpr std::uint32_t AlphaMask = 0xFF000000;

/// Sums of scales land a hair to either side of a half, and neighbours must round their shared edge the same way.
int snap(double position) {
    // An edge reckoned as 2.4999999 by one quad and 2.5 by its neighbour is above the half for
    // both once nudged.
    return roundToInt(position + 1e-6);
}

// The tint multiplies, the brightness is added, then the result is mixed towards the filter's own
// tint; alpha is kept. A channel of 128 with a white tint, brightness 0.5 and no filter tint comes
// to about 1.002. The clamp makes that 255, as a larger number would spill into the next channel.
std::uint32_t filtered(std::uint32_t pixel, Color tint, const ColorFilter& filter) {
    std::uint32_t result = pixel & AlphaMask;
    for (const int shift : {16, 8, 0}) {
        const auto channelOf = [shift](Color color) { return (color >> shift & 0xFF) / 255.0; };
        const double bright = channelOf(pixel) * channelOf(tint) + filter.brightness;
        const double tinted = bright + (channelOf(filter.tint) - bright) * filter.tintAmount;
        result |= roundToInt(std::clamp(tinted, 0.0, 1.0) * 255) << shift;
    }
    return result;
}

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::create(OwnedRenderer renderer, ScreenSize screen) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer.get(), &info);
    // Chosen by what SDL reports, so callers need not know which kind they made.
    if (info.flags & SDL_RENDERER_SOFTWARE) return std::make_unique<SoftwareRenderer>(std::move(renderer), screen);
    return std::make_unique<GpuRenderer>(std::move(renderer), screen);
}

SdlRenderer::SdlRenderer(OwnedRenderer renderer, ScreenSize screen) : screen(screen), context(std::move(renderer)) {
    SDL_SetRenderDrawBlendMode(sdl(), SDL_BLENDMODE_BLEND);
}

void SdlRenderer::beginFrame(Color clearColor) {
    // `aimAt` applies the clip, so one left from the last frame would cut the background fill
    // short.
    clip.reset();
    // The black reaches the whole output and remains as the bars around the screen.
    SDL_SetRenderDrawColor(sdl(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(sdl());
    aimAt(outputBox());
    fill(pixelsOf(screenBox()), colorOf(clearColor, 1));
}

void SdlRenderer::setClip(const std::optional<Rect>& box) {
    // Quads already drawn belong under the old clip.
    flush();
    clip = box;
    applyClip();
}

void SdlRenderer::draw(const DrawnQuad& quad) {
    const SDL_Rect visible = pixelsOf(clip.value_or(screenBox()));
    if (SDL_RectEmpty(&visible) || quad.cell.width <= 0 || quad.cell.height <= 0) return;

    if (quad.filter) {
        drawFiltered(quad);
    } else {
        paint(quad);
    }
}

void SdlRenderer::endFrame() {
    flush();
    SDL_RenderPresent(sdl());
}

// SDL can only darken a texture. The few filtered pictures are small, and are recoloured here for each frame.
void SdlRenderer::drawFiltered(const DrawnQuad& quad) {
    const Frame::Cell& cell = quad.cell;
    const SdlTexture* source = quad.bitmap ? &textureOf(*quad.bitmap) : nullptr;

    Bitmap copy{.width = cell.width, .height = cell.height, .smooth = quad.bitmap && quad.bitmap->smooth};
    for (int y = cell.y; y < cell.y + cell.height; ++y) {
        for (int x = cell.x; x < cell.x + cell.width; ++x) {
            // A quad without a bitmap is filtered as opaque white, which leaves just its tint to
            // recolour.
            const std::uint32_t pixel = source ? source->pixelAt(x, y) : AlphaMask | White;
            copy.pixels.push_back(filtered(pixel, quad.tint, *quad.filter));
        }
    }
    // The tint is in the pixels by now, so only the alpha is passed on.
    paint({.bitmap = &copy, .cell = Frame::whole(copy).cell, .transform = quad.transform, .alpha = quad.alpha});
    // The batch points to `copy`, which is gone when this method returns.
    flush();
}

void SdlRenderer::aimAt(const Rect& box) {
    // A 1920 by 1080 screen in a 1280 by 800 output gets the box 1280 by 720 at (0, 40), so (960,
    // 540) lands on (640, 400).
    toTarget = {.a = box.width / screen.width, .d = box.height / screen.height, .tx = box.x, .ty = box.y};
    // The clip is kept in screen coordinates, so its pixels must be worked out again for the new
    // mapping.
    applyClip();
}

void SdlRenderer::applyClip() {
    // Without the intersection, a clip larger than the screen would let quads onto the bars.
    const SDL_Rect visible = pixelsOf(clip ? clip->intersection(screenBox()) : screenBox());
    SDL_RenderSetClipRect(sdl(), &visible);
}

Rect SdlRenderer::outputBox() const {
    ScreenSize output;
    SDL_GetRendererOutputSize(sdl(), &output.width, &output.height);
    return letterbox(screen, output);
}

std::array<Point, 4> SdlRenderer::cornersOf(const DrawnQuad& quad) const {
    const double width = quad.cell.width;
    const double height = quad.cell.height;
    const Transform transform = toTarget * quad.transform;

    std::array corners{Point{0, 0}, Point{width, 0}, Point{width, height}, Point{0, height}};
    for (Point& corner : corners) {
        corner = transform.apply(corner);
        // Rounding is for edges that run along the pixel grid; at other angles it would bend the
        // quad's shape.
        if (isUpright(transform)) corner = {1.0 * snap(corner.x), 1.0 * snap(corner.y)};
    }
    return corners;
}

SDL_Rect SdlRenderer::pixelsOf(const Rect& box) const {
    const Rect target = toTarget.apply(box);
    const int left = snap(target.x);
    const int top = snap(target.y);
    // The size is taken between rounded edges, so adjoining boxes meet. Edges at 10.4 and 20.6
    // give a width of 11, where rounding 10.2 would give 10.
    return {left, top, snap(target.right()) - left, snap(target.bottom()) - top};
}

void SdlRenderer::fill(const SDL_Rect& box, SDL_Color color) {
    SDL_SetRenderDrawColor(sdl(), color.r, color.g, color.b, color.a);
    SDL_SetRenderDrawBlendMode(sdl(), color.a == SDL_ALPHA_OPAQUE ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderFillRect(sdl(), &box);
    // Puts back the mode that the constructor set.
    SDL_SetRenderDrawBlendMode(sdl(), SDL_BLENDMODE_BLEND);
}

bool SdlRenderer::isUpright(const Transform& transform) {
    const auto isZero = [](double value) { return std::abs(value) < 1e-9; };
    // The second case is a quarter turn, which swaps the axes. The tolerance is needed as the
    // cosine of a right angle does not come out as exactly 0.
    return (isZero(transform.b) && isZero(transform.c)) || (isZero(transform.a) && isZero(transform.d));
}

SDL_Color SdlRenderer::colorOf(Color color, double alpha) {
    return {Uint8(color >> 16), Uint8(color >> 8), Uint8(color), Uint8(roundToInt(alpha * SDL_ALPHA_OPAQUE))};
}
