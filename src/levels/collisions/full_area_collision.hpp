#pragma once

#include "levels/collisions/collision.hpp"

/// An unseen barrier for the cat alone. It only pushes: the cat neither lands on it nor climbs it.
class FullAreaCollision : public Collision {
public:
    FullAreaCollision(Level& level, const Rect& area) : Collision(level, area) {}

    void checkPostUpdateEntitiesCollision() override;
};
