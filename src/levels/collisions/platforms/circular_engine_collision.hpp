#pragma once

#include <deque>

#include "levels/collisions/platforms/gear_row.hpp"
#include "levels/collisions/platforms/platform_collision.hpp"

/// A platform that an engine swings round.
class GreenPlatformCollision : public PlatformCollision {
public:
    GreenPlatformCollision(Level& level, double x, double y);

    /// Takes its rider along.
    void moveCentreTo(Point centre);
};

/// A wheel of green platforms, one for each of their markers within its reach. Its position is the hub.
class CircularEngineCollision : public Collision {
public:
    CircularEngineCollision(Level& level, double x, double y, double radius, bool isClockwise);

    void update() override;
    void checkEntitiesCollision() override;
    void updateScreenPosition(const ScreenCamera& camera) override;
    void deactivate() override;

    const std::deque<GreenPlatformCollision>& platforms() const { return collisions; }

private:
    /// A step of one pixel from the hub toward that platform.
    Point spokeDirection(std::size_t index) const;
    int gearsPerSpoke() const;
    void placePlatforms();

    const double RADIUS;
    const bool IS_CLOCKWISE;
    double angle = 0;
    std::deque<GreenPlatformCollision> collisions;
    std::deque<GearRow> spokes;
};
