#pragma once

#include "levels/collisions/collision.hpp"

class Entity;

/// The way a current runs, as a step of one pixel.
namespace Flow {

inline constexpr Point Left{-1, 0};
inline constexpr Point Right{1, 0};
inline constexpr Point Up{0, -1};
inline constexpr Point Down{0, 1};

}  // namespace Flow

/// A box of moving air or water, seen only by the specks that ride it.
class CurrentCollision : public Collision {
public:
    void update() override;

protected:
    /// A current that runs right or down is a mirrored symbol: its box lies before its position, not after it.
    CurrentCollision(Level& level, const Rect& placed, Point flow, const SpriteDef& speck);

    bool isUpright() const { return flow.y != 0; }

    const Point flow;

private:
    void releaseSpeck();

    const SpriteDef& speck;
    int framesToNextSpeck = 0;
};

/// An updraft. It lifts most along its middle, and throws a cat that has sunk to its foot.
class AirCollision : public CurrentCollision {
public:
    /// The foot begins below row `ground_t_level` of the updraft.
    AirCollision(Level& level, const Rect& area, int ground_t_level);

    void checkEntitiesCollision() override;
    void deactivate() override;

    /// The share of the lift that an entity gets: 1 in the middle, 0 at the sides, and less beyond them.
    double evaluateCenterDistance(const Entity& entity) const;

private:
    void releaseHero();

    const double ground_level;
    bool holdsHero = false;
    /// Gained at the foot, and kept until the cat leaves.
    double additional_power = 0;
};

/// A stream, level or upright, that pushes harder the longer the cat stays in it. The water cat swims through.
class WaterStreamCollision : public CurrentCollision {
public:
    WaterStreamCollision(Level& level, const Rect& placed, Point flow);

    void checkEntitiesCollision() override;

private:
    double intersection_counter = 0;
};
