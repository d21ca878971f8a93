/*
 * Enlarges a level's scene, tints notes into it and lays the result out on a page with rulers. The
 * constructor scales the scene's box and pixels by the zoom, and the marking methods scale level
 * coordinates the same way before they blend into that one picture. Marks therefore pile up in the
 * order of the calls. The ruled page is drawn from copies: it shows the marks made so far and
 * leaves the picture as it was.
 */
#include "playtest/chart.hpp"

#include <algorithm>

#include "assetc/art/label.hpp"
#include "levels/level_data.hpp"

namespace playtest {

using namespace assetc::art;

namespace {

constexpr Colour Paper{236, 236, 240, 255};
constexpr Colour Ink{30, 30, 40, 255};
constexpr Colour GridMark{255, 255, 255, 170};
constexpr Colour PathInk{255, 0, 200, 255};
constexpr Pixel RulerSize{30, 16};
constexpr int LongestRow = 1536;
constexpr int RowGap = 6;
/// Labels stand at least this far apart in the picture.
constexpr int LabelSpacing = 64;
constexpr int LabelHeight = 7;

Colour tintOf(TileValue value) {
    constexpr std::uint8_t Alpha = 120;
    if (value == TileValue::Solid) return {0, 60, 255, Alpha};
    if (value == TileValue::Ice) return {0, 255, 255, Alpha};
    if (value == TileValue::Ceiling) return {255, 0, 0, Alpha};
    if (isOneWay(value)) return {255, 255, 0, Alpha};
    if (value == TileValue::Gate || value == TileValue::Hole) return {200, 0, 255, Alpha};
    return value == TileValue::Filler ? Colour{255, 255, 255, Alpha} : Colour{};
}

}  // namespace

Chart::Chart(Picture scene, int zoom)
    : zoom(zoom),
      picture(Box{scene.box.x * zoom, scene.box.y * zoom, scene.box.width * zoom, scene.box.height * zoom}) {
    // Whole-number division repeats each scene pixel: at zoom 3, the pixels 6, 7 and 8 all read
    // scene pixel 2.
    picture.box.forEachPixel([&](Pixel p) { picture.set(p, scene.at({p.x / zoom, p.y / zoom})); });
}

Box Chart::zoomed(const Rect& box) const {
    return {roundToInt(box.x * zoom), roundToInt(box.y * zoom), roundToInt(box.width * zoom),
            roundToInt(box.height * zoom)};
}

void Chart::tint(const Box& box, Colour colour) {
    box.forEachPixel([&](Pixel p) {
        // Marks may hang over the edge, and what lies outside the picture is dropped here.
        if (picture.box.contains(p)) picture.set(p, colour.over(picture.at(p)));
    });
}

void Chart::markCells(const LevelData& grid) {
    Box{0, 0, grid.T_WIDTH, grid.T_HEIGHT}.forEachPixel([&](Pixel cell) {
        const Rect box{1.0 * cell.x * TileSize, 1.0 * cell.y * TileSize, TileSize, TileSize};
        tint(zoomed(box).grown(-1), tintOf(grid.getTileValueAt(cell.x, cell.y)));
    });
}

void Chart::markBox(const Rect& box, Colour colour) {
    const Box edge = zoomed(box);
    // Rows and columns both cover the corners, so a translucent colour comes out stronger there.
    for (const int y : {edge.y, edge.bottom() - 1}) tint({edge.x, y, edge.width, 1}, colour);
    for (const int x : {edge.x, edge.right() - 1}) tint({x, edge.y, 1, edge.height}, colour);
}

void Chart::markPath(std::span<const Point> path) {
    for (const Point point : path)
        tint({roundToInt(point.x * zoom) - 1, roundToInt(point.y * zoom) - 1, 2, 2}, PathInk);
}

Picture Chart::ruledRow(const Box& part) const {
    // The row keeps the picture's coordinates and reaches out to the left and above for the
    // rulers, so pixels are copied without an offset.
    Picture row(
        Box{part.x - RulerSize.x, part.y - RulerSize.y, part.width + RulerSize.x, part.height + RulerSize.y + RowGap});
    const int cell = TileSize * zoom;
    // Labels fall on whole cells: a cell of 16 pixels gives 16 * 4 = 64, while one of 128 gives
    // max(1, 0) and so a label at each cell.
    const int step = cell * std::max(1, LabelSpacing / cell);
    row.box.forEachPixel([&](Pixel p) { row.set(p, part.contains(p) ? picture.at(p) : Paper); });

    const auto mark = [&](const Box& box, Colour colour) {
        box.forEachPixel([&](Pixel p) { row.set(p, colour.over(row.at(p))); });
    };
    part.forEachPixel([&](Pixel p) {
        if (p.x % step == 0 && p.y % step == 0) {
            mark({p.x - 2, p.y, 5, 1}, GridMark);
            mark({p.x, p.y - 2, 1, 5}, GridMark);
        }
        if (p.y == part.y && p.x % cell == 0) {
            // Labelled ticks are 16 - 2 = 14 pixels long and the others 3.
            const int length = p.x % step == 0 ? RulerSize.y - 2 : 3;
            mark({p.x, p.y - length, 1, length}, Ink);
            if (p.x % step == 0) writeLabel(row, {p.x + 3, p.y - length + 1}, std::to_string(p.x / zoom), Ink);
        }
        if (p.x == part.x && p.y % cell == 0) {
            mark({p.x - 3, p.y, 3, 1}, Ink);
            // Text is low, so labels down the side may stand twice as close as those along the
            // top.
            if (p.y % (step / 2) == 0)
                writeLabel(row, {row.box.x + 1, p.y - LabelHeight / 2}, std::to_string(p.y / zoom), Ink);
        }
    });
    return row;
}

Picture Chart::ruled() const {
    const Box& whole = picture.box;
    // Only what is much wider than high gains by being folded.
    const int rowWidth = whole.width > LongestRow * 5 / 4 && whole.width > 2 * whole.height ? LongestRow : whole.width;
    // Rounds up, so that a remainder gets its own row: a width of 4000 folds into 1536, 1536 and
    // 928.
    const int rows = (whole.width + rowWidth - 1) / rowWidth;
    const int rowHeight = whole.height + RulerSize.y + RowGap;

    Picture page(Box{0, 0, rowWidth + RulerSize.x, rows * rowHeight});
    page.box.forEachPixel([&](Pixel p) { page.set(p, Paper); });
    for (int index = 0; index < rows; ++index) {
        const int x = whole.x + index * rowWidth;
        const Picture row = ruledRow({x, whole.y, std::min(rowWidth, whole.right() - x), whole.height});
        // Subtracting the row's corner moves it from the picture's coordinates to its place on the
        // page.
        page.draw(row, Pixel{0, index * rowHeight} - row.box.corner());
    }
    return page;
}

}  // namespace playtest
