/*
 * Turns level records into cell values in the collision grid. A record's type is looked up first
 * among the areas of one value and then among those written by column, and the first match decides
 * how the area is written. The result tells the caller whether the record was dealt with here.
 */
#include "levels/collisions/tile_areas.hpp"

#include <algorithm>

#include "levels/level_data.hpp"

namespace {

/// An area of one value, snapped to the nearest cells.
struct PlainArea {
    CollisionType type;
    TileValue value;
};

// A type belongs in one table and one row only, as the search stops at the first match.
constexpr PlainArea PlainAreas[] = {
    {CollisionType::CollisionArea, TileValue::Solid},
    {CollisionType::CloudArea, TileValue::OneWay},
    {CollisionType::CloudLeftSlopeArea, TileValue::SlopeDown},
    {CollisionType::TopCollisionArea, TileValue::Ceiling},
    {CollisionType::IceArea, TileValue::Ice},
    {CollisionType::SmallCollisionArea, TileValue::Hole},
    {CollisionType::FooCollisionArea, TileValue::Filler},
};

/// An area written column by column, from the cell that holds its corner and over whole cells only.
struct ColumnArea {
    CollisionType type;
    TileValue firstColumn;
    TileValue otherColumns;
};

constexpr ColumnArea ColumnAreas[] = {
    {CollisionType::CloudRightSlopeArea, TileValue::SlopeUp, TileValue::SlopeUp},
    {CollisionType::CloudLeftSlopeWideArea, TileValue::GentleDownUpper, TileValue::GentleDownLower},
    {CollisionType::CloudRightSlopeWideArea, TileValue::GentleUpLower, TileValue::GentleUpUpper},
};

void stampColumns(LevelData& levelData, const Rect& area, const ColumnArea& kind) {
    // An area less than one cell wide or high writes nothing.
    for (int row = 0; row < cellOf(area.height); ++row) {
        for (int column = 0; column < cellOf(area.width); ++column) {
            levelData.setTileValueAt(cellOf(area.x) + column, cellOf(area.y) + row,
                                     column == 0 ? kind.firstColumn : kind.otherColumns);
        }
    }
}

}  // namespace

bool stampTileArea(LevelData& levelData, const CollisionRecord& record) {
    if (const auto* kind = std::ranges::find(PlainAreas, record.type, &PlainArea::type); kind != std::end(PlainAreas)) {
        levelData.setTileValueToArea(record.box(), kind->value);
        return true;
    }
    if (const auto* kind = std::ranges::find(ColumnAreas, record.type, &ColumnArea::type);
        kind != std::end(ColumnAreas)) {
        stampColumns(levelData, record.box(), *kind);
        return true;
    }
    // Nothing has been written to the grid at this point.
    return false;
}
