#pragma once

#include "entities/enemies/enemy.hpp"

/// A blob on a floor or a ceiling. The jumping variant springs between the two by turning its own gravity round.
class YellowSlimeEnemy final : public Enemy {
public:
    /// The record's height says that it starts on the ceiling, and its ai that it jumps.
    YellowSlimeEnemy(Level& level, const EnemyRecord& record);

    void update() override;
    void updateScreenPosition(const ScreenCamera& camera) override;
    void reset() override;

    void groundCollision() override;
    void ceilCollision() override;

private:
    void updateState();
    void pauseAnimation();
    void jumpingAnimation();
    void landingAnimation();
    void hitAnimation() override;

    /// 1 when it falls down, -1 when it falls up.
    int fallSign() const { return isGravityDown ? 1 : -1; }

    const bool startsHanging;
    bool isGravityDown = !startsHanging;
    /// Drawn upside down. It turns over only as it lands.
    bool isTopDown = startsHanging;
};
