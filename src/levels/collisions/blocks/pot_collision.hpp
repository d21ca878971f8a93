#pragma once

#include "levels/collisions/collision.hpp"
#include "sprites/collisions/block_sprites.hpp"
#include "utils.hpp"

/// A pot that does nothing by itself. Scripts hide prizes behind it, wobble it and pop it.
class PotCollision : public Collision {
public:
    PotCollision(Level& level, double x, double y) : Collision(level, {x, y, 32, 24}) {
        wear(PotCollisionSprite, *Utils.topWorld);
    }
};
