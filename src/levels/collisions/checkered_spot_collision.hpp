#pragma once

#include "levels/collisions/spot_collision.hpp"

/// The goal of a level, or the secret exit that earns its world's secret level.
class CheckeredSpotCollision : public SpotCollision {
public:
    CheckeredSpotCollision(Level& level, double x, double y, bool isSecretExit);

    void checkEntitiesCollision() override;

    const bool IS_SECRET_EXIT;
};
