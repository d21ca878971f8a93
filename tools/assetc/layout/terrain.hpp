#pragma once

#include <optional>
#include <vector>

#include "assetc/layout/materials.hpp"
#include "assetc/layout/tiled_map.hpp"
#include "levels/tile_value.hpp"

namespace assetc {

/// What has been painted on one cell.
struct TerrainCell {
    const Material* material = nullptr;
    /// The object that painted it. Objects lie in stacking order, so a later one compares greater.
    const TiledObject* painter = nullptr;
    /// `Solid` for a whole cell, or else the slope that cuts it.
    TileValue shape = TileValue::Solid;
    /// Only a picture: the cat passes behind it.
    bool isCover = false;
    /// Solid right down to its underside, which is then no ceiling.
    bool isBare = false;

    bool is(Material::Kind kind) const { return material && material->kind == kind; }
    bool looksSolid() const { return material && material->isSolid(); }
    /// What the cell is to the physics, ceilings aside.
    TileValue value() const;
};

/// One depth of the terrain. Beyond the map, the cells at its edge go on for ever.
class TerrainLayer {
public:
    TerrainLayer(int columns, int rows) : columns(columns), rows(rows), cells(columns * rows) {}

    const TerrainCell& at(int column, int row) const;
    void set(int column, int row, const TerrainCell& cell);

    const int columns;
    const int rows;

private:
    std::vector<TerrainCell> cells;
};

/// The ground of a level and the back walls behind it, painted shape over shape.
class Terrain {
public:
    Terrain(int columns, int rows) : ground(columns, rows), back(columns, rows) {}

    /// Paints the object's shape with a material, or with none to dig. The object must outlive the terrain.
    void paint(const TiledObject& object, const Material* material);

    /// The height of the first floor at or below a point that has open space above it.
    std::optional<double> floorBelow(Point point) const;
    /// The height of the first underside at or above a point that has open space below it.
    std::optional<double> ceilingAbove(Point point) const;

    TerrainLayer ground;
    TerrainLayer back;
};

}  // namespace assetc
