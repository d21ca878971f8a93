/*
 * Draws a bordered box of any size as a grid of three by three cells. Two corner frames fix the
 * grid lines, and each cell's picture is stretched to fill its cell, so the edges and the centre
 * take up whatever room the corners leave. A cell without area adds nothing.
 */
#include "interfaces/nine_slice.hpp"

#include "display/container.hpp"
#include "display/image.hpp"
#include "texture_manager.hpp"

namespace {

// Clockwise from zero, to match the numbering of the border's frames; the order must not change.
enum Piece { TopLeft, Top, TopRight, Right, BottomRight, Bottom, BottomLeft, Left };

}  // namespace

void NineSlice::addTo(Container& parent, const Rect& box) const {
    const auto pieces = TextureManager::GetAtlas(Atlas::Hud).frames(prefix);
    // With corners 8 wide, a box from 0 to 100 is cut at 0, 8, 92 and 100.
    const double columns[] = {box.x, box.x + pieces[TopLeft].width, box.right() - pieces[BottomRight].width,
                              box.right()};
    const double rows[] = {box.y, box.y + pieces[TopLeft].height, box.bottom() - pieces[BottomRight].height,
                           box.bottom()};
    const Frame* cells[3][3] = {
        {&pieces[TopLeft], &pieces[Top], &pieces[TopRight]},
        {&pieces[Left], &centre.frame(), &pieces[Right]},
        {&pieces[BottomLeft], &pieces[Bottom], &pieces[BottomRight]},
    };

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell{columns[column], rows[row], columns[column + 1] - columns[column],
                            rows[row + 1] - rows[row]};
            addStretched(parent, *cells[row][column], cell);
        }
    }
}

void addStretched(Container& parent, const Frame& picture, const Rect& box) {
    if (box.isEmpty()) return;
    parent.emplace<Image>(picture, Point{box.x, box.y}).setSize(box.width, box.height);
}
