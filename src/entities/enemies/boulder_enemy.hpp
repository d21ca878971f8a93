#pragma once

#include "entities/enemies/enemy.hpp"

/// A rock creature that plods up its slope, curls up at the top and bounces back down. Curled up, it takes no harm.
class BoulderEnemy final : public Enemy {
public:
    /// It is placed facing uphill.
    BoulderEnemy(Level& level, const EnemyRecord& record);

    void update() override;
    void reset() override;
    void groundCollision() override;

    void bulletImpact(const Bullet& bullet) override;
    bool isTargetable() const override { return isUncurled() && Enemy::isTargetable(); }
    bool isInsideScreen() const override;

private:
    void updateState();
    void updateWalking();
    void updateTurning();
    void updateSliding();
    void updateImpact();
    double gravity() const;
    bool isUncurled() const;
    bool hasRolledOut() const;
    /// Stops dead, and shakes the view if it is in it.
    void thud(double power);

    void turnAnimation();
    void transformStartAnimation();
    void slidingAnimation();
    void impactAnimation();
    void rollingAnimation();
    void transformEndAnimation();
    void hitAnimation() override;

    double slide_y_pos = 0;
    /// Hops since the slide: each is higher than the last.
    int bounce_amount = 0;
};
