#pragma once

#include "entities/blink.hpp"
#include "levels/collisions/platforms/platform_collision.hpp"

/// A platform that blinks away a second after the cat has stepped on it, and comes back two seconds later.
class BluePlatformCollision : public PlatformCollision {
public:
    BluePlatformCollision(Level& level, double x, double y);

    void update() override;
    void checkEntitiesCollision() override;
    bool takesOverRiders() const override { return true; }

private:
    enum class Phase { Visible, Touched, Disappear, Invisible, Appear };

    void enter(Phase next);
    void blinkAway();
    void fadeIn();

    Phase phase = Phase::Visible;
    int phaseFrames = 0;
    Blink blink{3, 3};
};
