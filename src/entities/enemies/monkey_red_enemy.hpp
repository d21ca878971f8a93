#pragma once

#include "entities/enemies/enemy.hpp"
#include "entities/enemies/snore.hpp"

/// A monkey asleep on a swimming ring. Knocked off, it leaves the ring afloat; a reset puts it back aboard.
class MonkeyRedEnemy final : public Enemy {
public:
    /// The record's height picks the blue monkey.
    MonkeyRedEnemy(Level& level, const EnemyRecord& record);

    void update() override;
    void reset() override;
    void checkHeroCollisionDetection(Hero& hero) override;
    bool isTargetable() const override;

private:
    void rideWaves();
    void updateState();
    void floatingAnimation();
    void hitAnimation() override;

    Snore snore;
    /// It is the monkey that blinks when it is knocked off, not the ring.
    bool isMonkeyShown = true;
    /// The empty ring rides higher.
    double lighter_y_diff = 0;
    /// The sea's sway in the frame before.
    double oldShift = Utils.SEA_X_SHIFT;
};
