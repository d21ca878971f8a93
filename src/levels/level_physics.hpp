#pragma once

#include <optional>

#include "base/direction.hpp"
#include "base/geometry.hpp"
#include "levels/tile_value.hpp"

class Entity;
class Level;

/// Moves entities out of the collision grid and tells them what they met. They apply velocity and gravity themselves.
class LevelPhysics {
public:
    /// In pixels per frame per frame; each kind of entity takes its own share of it.
    static constexpr double gravity = 0.6;

    explicit LevelPhysics(Level& level) : level(level) {}

    /// Resolves an entity that has just moved. It gets at most one of the ground and ceiling callbacks, and then at
    /// most one wall callback.
    void collisionDetectionMap(Entity& entity);

private:
    /// Returns whether the entity has landed on a slope.
    bool resolveFall(Entity& entity) const;
    void resolveRise(Entity& entity) const;
    /// Holds the entity inside its margins and, if it feels cells, out of walls.
    void resolveWalls(Entity& entity, bool feelsCells);

    /// Lands the entity if its feet have reached ground, and returns what it stands on.
    std::optional<TileValue> land(Entity& entity) const;
    bool stopAtWall(Entity& entity, const Rect& box, Direction side);
    bool stopAtMargin(Entity& entity, const Rect& box, Direction side) const;

    bool isWall(TileValue value) const;
    bool isHero(const Entity& entity) const;
    TileValue cell(int column, int row) const;

    Level& level;
    /// The last wall that any entity came near. A margin is made of nothing, so it is reported as this.
    TileValue last_collision_x_value = TileValue::Empty;
};
