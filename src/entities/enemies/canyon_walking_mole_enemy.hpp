#pragma once

#include "entities/enemies/enemy.hpp"

/// Strolls along its path until it sees the cat, and then runs from wall to wall in a panic that never ends.
class CanyonWalkingMoleEnemy final : public Enemy {
public:
    CanyonWalkingMoleEnemy(Level& level, const EnemyRecord& record);

    void update() override;
    void reset() override;
    void bulletImpact(const Bullet& bullet) override;
    void wallCollision(TileValue) override { stateMachine.performAction(EnemyAction::Turn); }

private:
    void updateState();
    void updateStanding();
    void updateWalking();
    void updateRunning();

    void standingAnimation();
    void turnAnimation();
    void scaredAnimation();
    void turnRunningAnimation();
    void hitAnimation() override;

    /// The frames for which it idles before it sets off.
    int wait_time = 0;
    int framesSincePuff = 0;
};
