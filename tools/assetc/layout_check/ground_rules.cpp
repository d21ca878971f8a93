// What the physics needs of the grid, so that nothing falls or walks through it.

#include <cmath>

#include "assetc/layout_check/inspection.hpp"

namespace assetc {

namespace {

// Gives the cell's top left corner in map pixels, to be found in the editor: column 3, row 5 is
// named by (48, 80).
std::string cellName(int column, int row) {
    return describe(Point{1.0 * column, 1.0 * row} * TileSize);
}

// Any liquid, even a misplaced one, ends the check before the bottom is looked at, since it is
// what a fall would end in. Without one, the lowest row must be solid.
void checkLiquids(Inspection& level) {
    const auto liquids = level.all({"WaterCollisionScript1", "LavaCollisionScript1"});
    if (liquids.size() > 1) level.fault(*liquids.back(), "a level has one surface of water or lava");
    for (const LayoutSymbol* liquid : liquids) {
        if (liquid->y <= 0 || liquid->y >= level.grid.END_Y) level.fault(*liquid, "must lie inside the level");
    }
    if (!liquids.empty()) return;

    const LevelData& grid = level.grid;
    // Only the columns between the camera margins count, and the one that holds the right margin
    // is left out. The first opening is reported and the rest are not.
    for (int column = cellOf(grid.LEFT_MARGIN); column < cellOf(grid.RIGHT_MARGIN); ++column) {
        if (!isSolid(grid.getTileValueAt(column, grid.T_HEIGHT - 1))) {
            return level.fault("the bottom is open at " + cellName(column, grid.T_HEIGHT - 1) +
                               ": there must be ground, water or lava under everything");
        }
    }
}

// Looks at the neighbours of one slope cell, and reports at most one fault for it.
void checkSlope(Inspection& level, int column, int row) {
    const auto at = [&](int dx, int dy) { return level.grid.getTileValueAt(column + dx, row + dy); };
    const std::string slope = "the slope at " + cellName(column, row);
    if (isOpen(at(0, 1))) return level.fault(slope + " needs ground under it");

    using enum TileValue;
    const TileValue value = at(0, 0);
    // 1 if the slope rises to the right, -1 if to the left; each slope not named here rises to the
    // left.
    const int uphill = value == SlopeUp || value == GentleUpLower || value == GentleUpUpper ? 1 : -1;
    // No wall is tested on a slope, and the cell under one is no wall either.
    const auto isWall = [](TileValue cell) { return isSolid(cell) || cell == Gate || cell == Hole; };
    // The cell that the slope leads up to lies diagonally above it, the one at its foot beside it.
    // For a SlopeUp at column 10, row 5, these are (11, 4) and (9, 5); the cliff test below looks
    // at (9, 6) and (11, 6).
    if (isWall(at(uphill, -1)) || isWall(at(-uphill, 0))) {
        level.fault(slope + " runs into a wall, which the cat would pass: put a level tile between them");
    } else if (isOpen(at(-1, 1)) || isOpen(at(1, 1))) {
        level.fault(slope + " ends at a cliff, whose face would be no wall: finish it with a level tile");
    }
}

// These symbols must start on a whole cell in both directions. The remainder has to be exactly 0:
// x 40 leaves 8 and is a fault, and so is -8.
void checkAlignment(Inspection& level) {
    for (const LayoutSymbol* symbol : level.all(
             {"CollisionArea", "CloudArea", "CloudSlopeArea1", "CloudSlopeArea2", "CloudSlopeArea3", "CloudSlopeArea4",
              "TopCollisionArea", "IceArea", "SmallCollisionArea", "FooCollisionArea", "SmallBrickScript",
              "SmallBrickScript2", "IceSmallBlockCollisionScript", "IceBigBlockCollisionScript", "HotSmallBrickScript",
              "HotMediumBrickScript", "GateScript", "BigGateScript", "DoorScript"})) {
        if (std::fmod(symbol->x, TileSize) != 0 || std::fmod(symbol->y, TileSize) != 0) {
            level.fault(*symbol, "must be on the 16 pixel grid");
        }
    }
}

}  // namespace

void checkGround(Inspection& level) {
    checkLiquids(level);
    checkAlignment(level);
    // Covers the whole grid, also outside the camera margins, unlike the test of the bottom.
    for (int row = 0; row < level.grid.T_HEIGHT; ++row) {
        for (int column = 0; column < level.grid.T_WIDTH; ++column) {
            if (isSlope(level.grid.getTileValueAt(column, row))) checkSlope(level, column, row);
        }
    }
}

}  // namespace assetc
