/*
 * Paints drawn map objects onto two grids of 16 pixel cells and finds floors and ceilings in the
 * result. Terrain::paint turns an object into an outline, checks its corners, picks the ground or
 * the back layer and leaves the rest to paintLayer, which fills whole cells first and then lays
 * slopes along the slanted edges. Later calls paint over earlier ones, so their order decides what
 * a cell holds. The searches read the ground alone, through TerrainCell::value, and see only what
 * has been painted by then.
 */
#include "assetc/layout/terrain.hpp"

#include <algorithm>
#include <cmath>

namespace assetc {

namespace {

using Shape = TiledObject::Shape;
using Outline = std::vector<Point>;

struct SlopeCell {
    int column;
    int row;
    TileValue shape;
};

// An ellipse gets its bounding box, which serves the grid check and yields no slopes; `covers`
// tests the curve itself.
Outline outlineOf(const TiledObject& object, double mapHeight) {
    const Rect& box = object.box;
    if (object.shape == Shape::Polygon) return object.points;
    if (object.shape == Shape::Polyline) {
        // A skyline: everything below it, or everything above a roof.
        const double edge = object.says("roof") ? 0 : mapHeight;
        // Two more corners close the line with upright sides. On a map 160 high, a skyline from
        // 0,96 to 64,96 gains 64,160 and 0,160.
        Outline outline = object.points;
        outline.push_back({object.points.back().x, edge});
        outline.push_back({object.points.front().x, edge});
        return outline;
    }
    if (box.isEmpty()) object.fail("needs a width and a height, a polygon or a polyline");
    return {{box.x, box.y}, {box.right(), box.y}, {box.right(), box.bottom()}, {box.x, box.bottom()}};
}

// Counts the edges to the right of the point: an odd number means inside. Starting from the last
// corner closes the outline, which must not be empty. A level edge never counts as crossing, so
// the division is never by zero.
bool encloses(const Outline& outline, Point point) {
    bool isInside = false;
    Point a = outline.back();
    for (const Point b : outline) {
        const bool crosses = (a.y > point.y) != (b.y > point.y);
        if (crosses && point.x < a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y)) isInside = !isInside;
        a = b;
    }
    return isInside;
}

bool covers(const TiledObject& object, const Outline& outline, int column, int row) {
    const Point centre{(column + 0.5) * TileSize, (row + 0.5) * TileSize};
    if (object.shape != Shape::Ellipse) return encloses(outline, centre);
    const Point offset = centre - object.box.centre();
    // Offsets are measured in whole widths and heights, so the rim lies at 0.5. In a 64 by 32
    // ellipse, a centre 24 across and 8 down gives about 0.45 and is covered.
    return std::hypot(offset.x / object.box.width, offset.y / object.box.height) <= 0.5;
}

void addSlope(const TiledObject& object, Point left, Point right, std::vector<SlopeCell>& slopes) {
    const int columns = cellOf(right.x - left.x);
    const int rows = cellOf(std::abs(right.y - left.y));
    if (columns != rows && columns != 2 * rows) {
        object.fail("the slope from " + describe(left) + " to " + describe(right) +
                    " must go 16 or 32 across for each 16 up or down");
    }
    using enum TileValue;
    const bool rises = right.y < left.y;
    for (int i = 0; i < columns; ++i) {
        // Whole-number division holds a gentle slope on one row for two columns: 4 columns over 2
        // rows give steps 0, 0, 1, 1.
        const int step = i * rows / columns;
        const TileValue steep = rises ? SlopeUp : SlopeDown;
        const TileValue firstHalf = rises ? GentleUpLower : GentleDownUpper;
        const TileValue secondHalf = rises ? GentleUpUpper : GentleDownLower;
        const TileValue gentle = i % 2 == 0 ? firstHalf : secondHalf;
        // y grows downwards, so a rising slope starts in the row above its left end. From 0,64 to
        // 32,32 it takes rows 3 and 2; from 0,32 to 32,64 it takes rows 2 and 3.
        slopes.push_back(
            {cellOf(left.x) + i, cellOf(left.y) + (rises ? -1 - step : step), columns == rows ? steep : gentle});
    }
}

/// The cells cut by the slanted edges that will have ground below them. Slanted undersides are left as steps.
std::vector<SlopeCell> slopesOf(const TiledObject& object, const Outline& outline, bool isDigging) {
    std::vector<SlopeCell> slopes;
    Point a = outline.back();
    for (const Point b : outline) {
        const bool isInsideBelow = encloses(outline, (a + b) * 0.5 + Point{0, 0.25});
        // Painting leaves ground inside the outline, digging leaves it outside, so the side wanted
        // below the edge swaps.
        if (a.x != b.x && a.y != b.y && isInsideBelow != isDigging) {
            addSlope(object, a.x < b.x ? a : b, a.x < b.x ? b : a, slopes);
        }
        a = b;
    }
    return slopes;
}

/// Fills the shape with `paint`, or empties it when that has no material.
void paintLayer(TerrainLayer& layer, const TiledObject& object, const Outline& outline, const TerrainCell& paint) {
    const bool isDigging = !paint.material;
    const bool takesSlopes = isDigging || !paint.is(Material::Kind::Back) || paint.material->has(Role::Steep);
    // The fill below overwrites cells that the slopes still need: digging cuts the old material,
    // and the buried test looks at what was there before.
    const TerrainLayer before = layer;
    for (int row = 0; row < layer.rows; ++row) {
        for (int column = 0; column < layer.columns; ++column) {
            if (covers(object, outline, column, row)) layer.set(column, row, paint);
        }
    }
    if (!takesSlopes) return;

    for (const auto [column, row, shape] : slopesOf(object, outline, isDigging)) {
        // Beyond the map this reads the nearest edge cell, but `set` then writes nothing.
        const TerrainCell& old = before.at(column, row);
        TerrainCell cell = isDigging ? old : paint;
        cell.shape = shape;
        // A hill's foot that lies inside other ground must not cut a notch into it.
        const bool isBuried = !isDigging && old.material && old.shape == TileValue::Solid;
        const Role role = shape == TileValue::SlopeUp || shape == TileValue::SlopeDown ? Role::Steep : Role::Gentle;
        if (!isBuried && cell.material && !cell.material->has(role)) object.fail("the material has no such slope");
        layer.set(column, row, isBuried ? old : cell);
    }
}

/// How far below the top of its cell the surface lies, `across` pixels from the cell's left edge.
double surfaceDepth(TileValue value, double across) {
    // The two halves of a gentle slope join at a depth of 8: 4 pixels across, GentleDownUpper lies
    // 2 deep and GentleDownLower 10.
    switch (value) {
        case TileValue::SlopeDown: return across;
        case TileValue::SlopeUp: return TileSize - across;
        case TileValue::GentleDownUpper: return across / 2;
        case TileValue::GentleDownLower: return (TileSize + across) / 2;
        case TileValue::GentleUpLower: return TileSize - across / 2;
        case TileValue::GentleUpUpper: return (TileSize - across) / 2;
        default: return 0;
    }
}

}  // namespace

// A cover counts as empty whatever its material. Only whole cells become Ice; a slope of ice keeps
// its slope value.
TileValue TerrainCell::value() const {
    if (!material || isCover) return TileValue::Empty;
    if (is(Material::Kind::Ledge)) return TileValue::OneWay;
    if (!looksSolid()) return TileValue::Empty;
    return is(Material::Kind::Ice) && shape == TileValue::Solid ? TileValue::Ice : shape;
}

const TerrainCell& TerrainLayer::at(int column, int row) const {
    // Clamping lets callers ask for neighbours without a bounds check, but needs at least one row
    // and one column.
    return cells[std::clamp(row, 0, rows - 1) * columns + std::clamp(column, 0, columns - 1)];
}

void TerrainLayer::set(int column, int row, const TerrainCell& cell) {
    if (column >= 0 && column < columns && row >= 0 && row < rows) cells[row * columns + column] = cell;
}

void Terrain::paint(const TiledObject& object, const Material* material) {
    const Outline outline = outlineOf(object, ground.rows * TileSize);
    // `addSlope` counts on this: only with corners on the grid are its cell counts exact and its
    // rows above zero.
    for (const Point corner : outline) {
        if (std::fmod(corner.x, TileSize) != 0 || std::fmod(corner.y, TileSize) != 0) {
            object.fail("the corner " + describe(corner) + " is off the 16 pixel grid");
        }
    }
    const TerrainCell cell{material, &object, TileValue::Solid, object.says("cover"), object.says("bare")};
    // Digging has no material to tell the layer by, so the object's name must say "back".
    const bool isBack = cell.is(Material::Kind::Back) || (!material && object.says("back"));
    paintLayer(isBack ? back : ground, object, outline, cell);
    // An empty cell has no material, so this second pass digs the same shape out of the ground in
    // front of the back wall.
    if (isBack && object.says("cave")) paintLayer(ground, object, outline, {});
}

std::optional<double> Terrain::floorBelow(Point point) const {
    const int column = cellOf(point.x);
    // Each step looks at the row above too, so the search starts at row 1 at the earliest and
    // never finds a floor in the top row.
    for (int row = std::max(1, cellOf(point.y)); row < ground.rows; ++row) {
        const TileValue value = ground.at(column, row).value();
        if (isOpen(value) || !isOpen(ground.at(column, row - 1).value())) continue;
        // Rounds down the screen to a whole pixel: on a SlopeDown in row 5, 5.5 pixels across, the
        // floor is 80 + 6 = 86.
        return row * TileSize + std::ceil(surfaceDepth(value, point.x - column * TileSize));
    }
    return std::nullopt;
}

std::optional<double> Terrain::ceilingAbove(Point point) const {
    const int column = cellOf(point.x);
    for (int row = std::min(cellOf(point.y), ground.rows - 1); row > 0; --row) {
        if (isOpen(ground.at(column, row).value()) && isSolid(ground.at(column, row - 1).value()))
            return row * TileSize;
    }
    return std::nullopt;
}

}  // namespace assetc
