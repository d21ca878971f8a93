#include "levels/level_physics.hpp"

#include <cmath>

#include "entities/hero.hpp"
#include "levels/cameras/screen_camera.hpp"
#include "levels/level.hpp"
#include "levels/level_data.hpp"

namespace {

/// Nothing collides at or above this line.
constexpr double TopMargin = 0;
/// The cat is held inside the camera's margins, and everything else between 0 and this.
constexpr double WorldWidth = 4096;
/// Only the middle of the feet lands, so that an entity drops as soon as its middle has passed an edge.
constexpr int FootWidth = 2;
/// Ground this close under the feet is not yet a fall: it lets an entity walk down a slope.
constexpr double GroundReach = 8;
/// Walls are not felt this close to the top and the bottom of the tile box.
constexpr double WallInset = 2;

/// The ground in one pixel column of a cell, measured down from the cell's top.
struct Surface {
    /// How deep the feet must be to land.
    int threshold = 0;
    /// Where they are then put.
    double offset = 0;
};

Surface surfaceOf(TileValue value, int d) {
    switch (value) {
        case TileValue::SlopeDown: return {d, 1.0 * d};
        case TileValue::SlopeUp: return {16 - d, 15.0 - d};
        case TileValue::GentleDownUpper: return {d / 2, d / 2.0};
        case TileValue::GentleDownLower: return {8 + d / 2, 8 + d / 2.0};
        case TileValue::GentleUpLower: return {8 + (16 - d) / 2, 15 - d / 2.0};
        case TileValue::GentleUpUpper: return {(16 - d) / 2, 7 - d / 2.0};
        default: return {};
    }
}

struct Footing {
    TileValue value;
    double y;
};

/// The first ground of a row that feet reach, whose left end and sole are at `feet`.
std::optional<Footing> findFooting(const LevelData& grid, Point feet, int row) {
    const int top = row * TileSize;
    for (int i = 0; i < FootWidth; ++i) {
        const int x = truncToInt(feet.x) + i;
        const TileValue value = grid.getTileValueAt(cellOf(x), row);
        const Surface surface = surfaceOf(value, x % TileSize);
        if (isSolid(value) || value == TileValue::OneWay || (isSlope(value) && feet.y >= top + surface.threshold)) {
            return Footing{value, top + surface.offset};
        }
    }
    return std::nullopt;
}

void standOn(Entity& entity, Footing footing) {
    entity.yVel = 0;
    entity.yPos = footing.y - entity.aabbPhysics.bottom();
    if (!isSlope(footing.value)) entity.IS_ON_ICE = footing.value == TileValue::Ice;
}

/// The tile box, with its y taken down to a whole pixel.
Rect settledBox(const Entity& entity) {
    return entity.aabbPhysics.moved(entity.xPos, std::ceil(entity.yPos));
}

/// A cell under a slope, a platform or a ceiling is part of that, and no wall.
bool mayTopAWall(TileValue value) {
    return value == TileValue::Empty || isSolid(value) || value == TileValue::Gate || value == TileValue::SheerWall ||
           value == TileValue::Hole;
}

void putSideAt(Entity& entity, Direction side, double x) {
    entity.xPos = x - (side == RIGHT ? entity.aabbPhysics.right() : entity.aabbPhysics.x);
}

}  // namespace

void LevelPhysics::collisionDetectionMap(Entity& entity) {
    bool passesWalls = false;
    if (isHero(entity)) {
        // The cat leaves by walking off the edge of the level, and hops over the corner of a wall.
        const bool leaving = level.isExiting();
        if (leaving) level.hero().gravity_friction = 0;
        passesWalls = leaving || entity.isIn(HeroState::Hopping);
    }

    bool onSlope = false;
    if (entity.yVel >= 0) {
        onSlope = resolveFall(entity);
    } else {
        resolveRise(entity);
    }
    // The hill under a slope is no wall to what walks on it; the view's edges and the walls beside a board still are.
    if (!passesWalls) resolveWalls(entity, !onSlope);
}

bool LevelPhysics::resolveFall(Entity& entity) const {
    const Rect box = entity.getAABBPhysics();
    if (isOpen(cell(cellOf(box.centre().x), cellOf(box.bottom() + GroundReach)))) {
        entity.noGroundCollision();
        return false;
    }
    const std::optional<TileValue> ground = land(entity);
    if (ground) entity.groundCollision();
    return ground && isSlope(*ground);
}

std::optional<TileValue> LevelPhysics::land(Entity& entity) const {
    if (entity.yPos <= TopMargin) return std::nullopt;
    const Rect box = settledBox(entity);
    const Point feet{box.centre().x - FootWidth / 2, box.bottom()};
    const int row = cellOf(feet.y);
    // What has missed every floor falls on for ever, to rows whose pixels would overflow an int.
    if (row >= level.levelData->T_HEIGHT) return std::nullopt;

    const std::optional<Footing> footing = findFooting(*level.levelData, feet, row);
    if (!footing) return std::nullopt;
    standOn(entity, *footing);
    if (isOneWay(footing->value)) return footing->value;

    // A slope or a platform may rest on the solid cell: that is how an entity gets onto the foot of a slope.
    const std::optional<Footing> above = findFooting(*level.levelData, feet, row - 1);
    if (!above || !isOneWay(above->value)) return footing->value;
    standOn(entity, *above);
    return above->value;
}

void LevelPhysics::resolveRise(Entity& entity) const {
    if (entity.yPos <= TopMargin) return;
    const Rect box = isHero(entity) ? settledBox(entity) : entity.getAABBPhysics();
    const int row = cellOf(box.y);
    for (int i = 0; i < truncToInt(box.width); ++i) {
        if (cell(cellOf(std::trunc(box.x) + i), row) != TileValue::Ceiling) continue;
        entity.yVel = 0;
        entity.yPos = (row + 1) * TileSize - entity.aabbPhysics.y;
        entity.ceilCollision();
        return;
    }
}

void LevelPhysics::resolveWalls(Entity& entity, bool feelsCells) {
    if (entity.xVel == 0 || entity.yPos <= TopMargin) return;
    Rect box = settledBox(entity);
    box.y += WallInset;
    box.height -= 2 * WallInset;
    const Direction side = entity.xVel > 0 ? RIGHT : LEFT;
    if ((feelsCells && stopAtWall(entity, box, side)) || stopAtMargin(entity, box, side)) {
        entity.wallCollision(last_collision_x_value);
    }
}

bool LevelPhysics::stopAtWall(Entity& entity, const Rect& box, Direction side) {
    const int column = cellOf(side == RIGHT ? box.right() : box.x);
    for (int i = 0; i < truncToInt(box.height); ++i) {
        const int row = cellOf(std::trunc(box.y) + i);
        const TileValue value = cell(column, row);
        if (!isWall(value)) continue;
        last_collision_x_value = value;
        if (!mayTopAWall(cell(column, row - 1))) continue;
        putSideAt(entity, side, (side == RIGHT ? column : column + 1) * TileSize);
        return true;
    }
    return false;
}

bool LevelPhysics::stopAtMargin(Entity& entity, const Rect& box, Direction side) const {
    const double left = isHero(entity) ? level.camera->LEFT_MARGIN : 0;
    const double right = isHero(entity) ? level.camera->RIGHT_MARGIN : WorldWidth;
    if (side == RIGHT ? box.right() < right : box.x > left) return false;
    putSideAt(entity, side, side == RIGHT ? right : left);
    return true;
}

bool LevelPhysics::isWall(TileValue value) const {
    // While the small cat is in play its holes are open to everyone.
    if (value == TileValue::Hole) return level.hero().cat() != Cat::Small;
    return isSolid(value) || value == TileValue::Gate || value == TileValue::SheerWall;
}

bool LevelPhysics::isHero(const Entity& entity) const {
    return &entity == &level.hero();
}

TileValue LevelPhysics::cell(int column, int row) const {
    return level.levelData->getTileValueAt(column, row);
}
