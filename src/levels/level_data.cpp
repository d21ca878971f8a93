#include "levels/level_data.hpp"

#include <algorithm>

namespace {

int nearestCellCount(double length) {
    return std::max(0, roundToInt(length / TileSize));
}

}  // namespace

void LevelData::init() {
    LEVEL_WIDTH = truncToInt(END_X - START_X);
    LEVEL_HEIGHT = truncToInt(END_Y - START_Y);
    T_WIDTH = nearestCellCount(LEVEL_WIDTH);
    T_HEIGHT = nearestCellCount(LEVEL_HEIGHT);
    TOP_MARGIN = START_Y;
    BOTTOM_MARGIN = END_Y;
    tiles.assign(T_HEIGHT, std::vector(T_WIDTH, TileValue::Empty));
}

TileValue LevelData::getTileValueAt(int column, int row) const {
    return holds(column, row) ? tiles[row][column] : TileValue::Outside;
}

void LevelData::setTileValueAt(int column, int row, TileValue value) {
    if (holds(column, row)) tiles[row][column] = value;
}

void LevelData::setTileValueToArea(const Rect& area, TileValue value) {
    const int firstColumn = cellOf(area.x + TileSize / 2);
    const int firstRow = cellOf(area.y + TileSize / 2);
    for (int row = 0; row < nearestCellCount(area.height); ++row) {
        for (int column = 0; column < nearestCellCount(area.width); ++column) {
            setTileValueAt(firstColumn + column, firstRow + row, value);
        }
    }
}

bool LevelData::isAreaContainingCollisionTiles(const Rect& area, double step) const {
    // The samples lie as many pixels apart as there are samples, not `step` apart: a short area is only tested near
    // its corner and a long one past its end. The line of sight of a boss is tuned to that.
    const int across = truncToInt(area.width / step);
    const int down = truncToInt(area.height / step);
    for (int i = 0; i < across; ++i) {
        for (int j = 0; j < down; ++j) {
            if (getTileValueAt({area.x + across * i, area.y + down * j}) != TileValue::Empty) return true;
        }
    }
    return false;
}
