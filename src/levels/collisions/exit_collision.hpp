#pragma once

#include "levels/collisions/collision.hpp"

/// The way that the cat came in by. Walking back into it leaves the level.
class ExitCollision : public Collision {
public:
    /// A dynamic exit moves to the left edge of the level's first view.
    ExitCollision(Level& level, double x, double y, bool isFlipped, bool isDynamic);

    void checkEntitiesCollision() override;
    void updateScreenPosition(const ScreenCamera& camera) override;

private:
    bool isUsed = false;
    bool awaitsFirstView;
};
