#pragma once

#include "entities/enemies/enemy.hpp"

/// Lies harmless until the cat comes near, rattles itself awake, and then runs about, hopping up low steps.
class SkullEnemy final : public Enemy {
public:
    SkullEnemy(Level& level, const EnemyRecord& record);

    void update() override;
    void reset() override;
    void wallCollision(TileValue) override;

    void checkHeroCollisionDetection(Hero& hero) override;
    bool isTargetable() const override { return isAwake() && Enemy::isTargetable(); }
    bool isInsideInnerScreen() const override { return isWithinView(0); }

private:
    void updateState();
    void updateShaking();
    void updateWakingUp();
    void updateWalking();
    bool isAwake() const { return isIn(EnemyState::Walking, EnemyState::Turning); }
    bool isHeroNear() const;

    void shakingAnimation();
    void turnAnimation();
    void hitAnimation() override;

    /// Each skull rattles for a time of its own, so that a heap of them does not run as one.
    const int rattlesToWake;
    int rattles = 0;
    int framesToNewPace = 0;
};
