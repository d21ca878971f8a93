#include "assetc/layout/terrain_areas.hpp"

#include "assetc/layout/collision_grid.hpp"
#include "assetc/layout/merge_cells.hpp"

namespace assetc {

namespace {

using enum TileValue;

/// Works out what each cell must hold for the physics to behave as the picture looks.
class Solidity {
public:
    Solidity(const TerrainLayer& ground, const LevelData& objects) : ground(ground), objects(objects) {}

    TileValue at(int column, int row) const {
        // No wall is tested on a one-way floor, so its last cell before a wall is solid. The filler above that cell
        // keeps it from being a wall itself.
        if (isLedgeEnd(column, row)) return Solid;
        if (isLedgeEnd(column, row + 1)) return Filler;
        return isUnderside(column, row) ? Ceiling : painted(column, row);
    }

private:
    TileValue painted(int column, int row) const { return ground.at(column, row).value(); }

    bool holdsWallObject(int column, int row) const {
        const TileValue value = objects.getTileValueAt(column, row);
        return isSolid(value) || value == Gate || value == Hole;
    }

    bool isWall(int column, int row) const {
        const bool isBeyondMargin =
            column * TileSize < objects.LEFT_MARGIN || column * TileSize >= objects.RIGHT_MARGIN;
        return isBeyondMargin || isSolid(painted(column, row)) || holdsWallObject(column, row);
    }

    bool isLedgeEnd(int column, int row) const {
        return painted(column, row) == OneWay && painted(column, row - 1) == Empty &&
               (isWall(column - 1, row - 1) || isWall(column + 1, row - 1));
    }

    bool isUnderside(int column, int row) const {
        const TerrainCell& cell = ground.at(column, row);
        const TileValue below = painted(column, row + 1);
        if (!isSolid(cell.value()) || isSolid(below) || cell.isBare) return false;
        // A wall under a ceiling cell is no wall, so what is over a gate, a brick or a hole stays solid.
        if (holdsWallObject(column, row + 1)) return false;
        if (isOpen(painted(column, row - 1))) {
            cell.painter->fail("at " + describe(Point{1.0 * column, 1.0 * row} * TileSize) +
                               " it is one tile thick, and a cell cannot be both floor and ceiling: make it two thick, "
                               "use a ledge, or name it \"bare\"");
        }
        return true;
    }

    const TerrainLayer& ground;
    const LevelData& objects;
};

LayoutSymbol area(std::string_view symbolClass, const Rect& box) {
    return {std::string(symbolClass), "", box.x, box.y, box.width, box.height};
}

}  // namespace

std::vector<LayoutSymbol> terrainAreas(const TerrainLayer& ground, const LevelData& objects) {
    std::vector<LayoutSymbol> areas;
    const Solidity solidity(ground, objects);
    for (const TileValue value : {Solid, Ice, OneWay, Ceiling, Filler}) {
        const auto hasValue = [&](int column, int row) { return solidity.at(column, row) == value; };
        for (const Rect& box : mergeCells(ground.columns, ground.rows, hasValue)) {
            areas.push_back(area(areaSymbolOf(value), box));
        }
    }
    for (int row = 0; row < ground.rows; ++row) {
        for (int column = 0; column < ground.columns; ++column) {
            const TileValue value = solidity.at(column, row);
            if (!isSlope(value) || areaSymbolOf(value).empty()) continue;
            const double width = value == SlopeUp || value == SlopeDown ? TileSize : 2 * TileSize;
            areas.push_back(
                area(areaSymbolOf(value), {1.0 * column * TileSize, 1.0 * row * TileSize, width, TileSize}));
        }
    }
    const auto isMud = [&](int column, int row) { return ground.at(column, row).is(Material::Kind::Mud); };
    for (const Rect& box : mergeCells(ground.columns, ground.rows, isMud)) {
        areas.push_back(area("MudCollisionArea", box));
    }
    return areas;
}

}  // namespace assetc
