#pragma once

#include "base/direction.hpp"
#include "levels/collisions/collision.hpp"

/// A cannon that fires level fireballs on a steady beat. Its position is the middle of the cell beside its wall.
class WallCannonCollision : public Collision {
public:
    WallCannonCollision(Level& level, double x, double y, Direction facing);

    void update() override;

private:
    void fire();

    const Direction facing;
    int beatFrames = 0;
    bool hasFired = false;
};
