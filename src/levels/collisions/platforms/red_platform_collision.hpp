#pragma once

#include <optional>

#include "base/direction.hpp"
#include "levels/collisions/platforms/platform_collision.hpp"
#include "levels/collisions/platforms/rail.hpp"
#include "sprites/game_sprite.hpp"

/// A cart that rolls toward the half that the cat stands on. Without a level rail it stays where it is.
class RedPlatformCollision : public PlatformCollision {
public:
    RedPlatformCollision(Level& level, double x, double y);

    void update() override;
    void updateScreenPosition(const ScreenCamera& camera) override;
    void reset() override;

private:
    /// Runs the arrows of that half, and stills the others.
    void lightHalf(std::optional<Direction> half);
    void roll();
    void turnWheel();

    Rail rail;
    GameSprite rightHalf;
    GameSprite wheel;
    std::optional<Direction> steppedHalf;
    /// `xPos` with its fraction.
    double xxPos;
    double xVel = 0;
    /// The wheel's picture, from 0, with a fraction.
    double gearFrame = 0;
};
