#pragma once

#include <optional>

#include "display/image.hpp"
#include "entities/enemies/enemy.hpp"

/// Hangs asleep until the cat passes below, then weaves after it through any wall, and at last flies home.
class BatEnemy final : public Enemy {
public:
    /// The position is the bat's centre.
    BatEnemy(Level& level, const EnemyRecord& record);

    void update() override;
    void updateScreenPosition(const ScreenCamera& camera) override;
    void shake() override;

    double getMidXPos() const override { return xPos; }
    double getMidYPos() const override { return yPos; }

private:
    void updateState();
    void updateFlying();
    bool hearsHero() const;
    void wakeUp();
    void weaveToward(Point goal);
    void leaveTrail();
    /// Where the eyes lie on the picture that is showing, if they are open.
    std::optional<Point> eyesOffset() const;
    Point home() const { return {originalXPos, originalYPos}; }

    void sleepingAnimation();
    void flyingAnimation();
    void hitAnimation() override;

    /// Chasing the cat, and not on its way home.
    bool FETCH_HERO = false;
    Point lastTrailPoint;
    /// Drawn over the darkness, where they are all that can be seen of it.
    Image bat_eyes;
};
