#pragma once

#include "entities/enemies/enemy.hpp"

/// Takes two strides along the floor, swims up on the third, sways and sinks. It turns only after a landing.
class SquidEnemy final : public Enemy {
public:
    SquidEnemy(Level& level, const EnemyRecord& record);

    void update() override;
    void reset() override;
    void groundCollision() override;

private:
    enum class SwimPhase { Rise, Crest, Sway };

    void updateState();
    void stride();
    void swimUp();
    void sink();

    void walkingAnimation();
    void flyingAnimation();
    void fallingAnimation();
    void groundAnimation();
    void hitAnimation() override;

    int strides = 0;
    bool isPushing = false;
    SwimPhase swimPhase = SwimPhase::Rise;
    /// The y at which the rise, and then the sway, began.
    double start_y = 0;
    /// Seconds into the rise.
    double tick = 0;
    double fell_at_x = 0;
};
