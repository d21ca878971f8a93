#pragma once

#include "display/image.hpp"
#include "levels/collisions/collision.hpp"

/// A mat on the floor that the cat stands in: its sprite is the front half, and its back half lies behind the cat.
class SpotCollision : public Collision {
public:
    void updateScreenPosition(const ScreenCamera& camera) override;

protected:
    SpotCollision(Level& level, double x, double y, const SpriteDef& front);

private:
    Image backImage;
};
