/*
 * Draws the stored cell of a frame at its offset inside the canvas whose size the node reports as
 * its bounds. A flat quad is the same picture machinery with a one-pixel frame, stretched by scale
 * and coloured by tint.
 */
#include "display/image.hpp"

#include "display/renderer.hpp"

namespace {

constexpr Frame FlatPixel{.cell = {0, 0, 1, 1}, .width = 1, .height = 1};

}  // namespace

Rect Image::localBounds() const {
    return {0, 0, static_cast<double>(shown->width), static_cast<double>(shown->height)};
}

void Image::drawLocal(const DrawContext& context) const {
    Transform placed = context.transform;
    // The offset goes through scale and rotation too, so a trimmed cell keeps its place in the
    // canvas when the node is turned or mirrored.
    const Point corner = placed.apply(Point{static_cast<double>(shown->offsetX), static_cast<double>(shown->offsetY)});
    placed.tx = corner.x;
    placed.ty = corner.y;

    const Rect cell{0, 0, static_cast<double>(shown->cell.width), static_cast<double>(shown->cell.height)};
    if (!placed.apply(cell).intersects(context.view)) return;
    context.renderer.draw({shown->bitmap, shown->cell, placed, tint, context.alpha, context.filter});
}

Quad::Quad(double width, double height, Color color) : Image(FlatPixel) {
    tint = color;
    // The frame measures 1 by 1, so the scales become the size itself: 200 by 50 gives 200 and 50.
    setSize(width, height);
}
