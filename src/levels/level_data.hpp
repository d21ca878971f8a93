#pragma once

#include <array>
#include <vector>

#include "base/geometry.hpp"
#include "levels/tile_value.hpp"

/// What a level knows of its own space: its bounds, the camera's margins, the butterfly spots and the collision grid.
class LevelData {
public:
    /// Builds an empty grid, once the layout has given the bounds. The grid starts at (0, 0) whatever they are.
    void init();

    TileValue getTileValueAt(int column, int row) const;
    /// The value of the cell that holds a point in level pixels.
    TileValue getTileValueAt(Point point) const { return getTileValueAt(cellOf(point.x), cellOf(point.y)); }

    /// Cells outside the grid are ignored.
    void setTileValueAt(int column, int row, TileValue value);
    /// Fills an area in level pixels, with its corner and its size each taken to the nearest whole cell.
    void setTileValueToArea(const Rect& area, TileValue value);

    /// Samples an area for anything but empty cells; the outside counts as blocked.
    bool isAreaContainingCollisionTiles(const Rect& area, double step = 8) const;

    // Read from the layout. A layout without camera margins leaves them at -1.
    double START_X = 0;
    double START_Y = 0;
    double END_X = 0;
    double END_Y = 0;
    double LEFT_MARGIN = -1;
    double RIGHT_MARGIN = -1;
    std::array<Point, 5> butterflyPositions{};

    // Worked out by `init`.
    double TOP_MARGIN = -1;
    double BOTTOM_MARGIN = -1;
    int LEVEL_WIDTH = 0;
    int LEVEL_HEIGHT = 0;
    int T_WIDTH = 0;
    int T_HEIGHT = 0;

private:
    bool holds(int column, int row) const { return column >= 0 && column < T_WIDTH && row >= 0 && row < T_HEIGHT; }

    std::vector<std::vector<TileValue>> tiles;
};
