#pragma once

#include "entities/enemies/enemy.hpp"
#include "entities/glide.hpp"

/// Patrols the air. When the cat is close ahead it hovers for a moment, darts at it, and flies back.
class WaspEnemy final : public Enemy {
public:
    /// The position is the wasp's centre, and the record's height is how many tiles it patrols to either side.
    WaspEnemy(Level& level, const EnemyRecord& record);

    void update() override;
    void reset() override;
    double getMidXPos() const override { return xPos; }

private:
    void updateState();
    void updateFlying();
    void updateTurning();
    void updateWaiting();
    void updateGlide();
    void bob();
    /// How far in front of the wasp the cat is; negative behind it.
    double heroLead() const;

    void waitingAnimation();
    void attackingAnimation();
    void restorePositionAnimation();
    void hitAnimation() override;

    const double RADIUS;
    Glide glide;
};
