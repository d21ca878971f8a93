/*
 * Gathers quads as triangles in output pixels and sends them with one call when the bitmap changes
 * or the base class flushes. The vertices do not name their texture, so all that wait in `batch`
 * must belong to `batchBitmap`.
 */
#include "platform/sdl/gpu_renderer.hpp"

namespace {

SDL_FPoint toSdl(Point point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

/// The cell's corners as fractions of its bitmap, clockwise from the top left.
std::array<Point, 4> textureCornersOf(const DrawnQuad& quad) {
    // A plain quad has no texture, so its texture corners are all zero and unused.
    if (!quad.bitmap) return {};
    const double width = quad.bitmap->width;
    const double height = quad.bitmap->height;
    const Rect cell{quad.cell.x / width, quad.cell.y / height, quad.cell.width / width, quad.cell.height / height};
    return {{{cell.x, cell.y}, {cell.right(), cell.y}, {cell.right(), cell.bottom()}, {cell.x, cell.bottom()}}};
}

}  // namespace

void GpuRenderer::paint(const DrawnQuad& quad) {
    // The waiting triangles must go out before `batchBitmap` changes, or they would be drawn with
    // the new texture.
    if (quad.bitmap != batchBitmap) flush();
    batchBitmap = quad.bitmap;

    const auto corners = cornersOf(quad);
    const auto textureCorners = textureCornersOf(quad);
    const SDL_Color color = colorOf(quad.tint, quad.alpha);
    // Two triangles that share the diagonal from corner 0 to corner 2.
    for (const int corner : {0, 1, 2, 0, 2, 3}) {
        batch.push_back({toSdl(corners[corner]), color, toSdl(textureCorners[corner])});
    }
}

void GpuRenderer::flush() {
    if (batch.empty()) return;
    SDL_Texture* texture = batchBitmap ? textureOf(*batchBitmap).get() : nullptr;
    SDL_RenderGeometry(sdl(), texture, batch.data(), static_cast<int>(batch.size()), nullptr, 0);
    batch.clear();
    ++batches;
}
