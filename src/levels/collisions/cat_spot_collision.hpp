#pragma once

#include "levels/collisions/spot_collision.hpp"

/// The pink mat on which the player may change cats: the cat button shows while the cat stands on it.
class CatSpotCollision : public SpotCollision {
public:
    CatSpotCollision(Level& level, double x, double y);

    void checkEntitiesCollision() override;

private:
    bool IS_COLLIDING = false;
};
