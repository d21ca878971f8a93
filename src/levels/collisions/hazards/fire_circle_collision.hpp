#pragma once

#include <deque>

#include "levels/collisions/collision.hpp"
#include "sprites/game_sprite.hpp"

/// A bar of fire balls that turns round a brick. A ray marker over the brick gives its length.
class FireCircleCollision : public Collision {
public:
    FireCircleCollision(Level& level, double x, double y, bool isClockwise);

    void update() override;
    void checkEntitiesCollision() override;
    void updateScreenPosition(const ScreenCamera& camera) override;

    /// Where the outermost ball is, which tells which way the bar points.
    Point tip() const { return ballPosition(ballCount() - 1); }

private:
    int ballCount() const { return static_cast<int>(fireBallSprites.size()); }
    Point ballPosition(int index) const;

    const bool IS_CLOCKWISE;
    double angle;
    int age = 0;
    /// From the hub outward.
    std::deque<GameSprite> fireBallSprites;
};
