#pragma once

#include "entities/enemies/enemy.hpp"

/// Paws the ground, then charges: it leaps at ledges and walls, and skids round at the ends of its path.
class MountainGoatEnemy final : public Enemy {
public:
    /// With an ai of 1 it lies in wait, and chases the cat down one particular mountainside.
    MountainGoatEnemy(Level& level, const EnemyRecord& record);

    void update() override;
    void updateScreenPosition(const ScreenCamera& camera) override;
    void reset() override;
    void groundCollision() override;

private:
    void updateState();
    void updateStanding();
    void updateWalking();
    void updateBraking();
    void updateLeap();
    void meetObstacle();
    bool isAmbusher() const { return ai_index == 1; }

    void walkingAnimation();
    void jumpingAnimation();
    void hitAnimation() override;

    /// The share of its full speed that the charge has reached.
    double ramp;
    /// The picture of the walk clip, from 0.
    double legFrame = 0;
    int smokeCounter = 0;
};
