#pragma once

#include <optional>

#include "entities/glide.hpp"
#include "levels/collisions/platforms/platform_collision.hpp"
#include "levels/collisions/platforms/rail.hpp"

/// A platform that shuttles along its rail, and rests at each end. Without a rail it stays where it is.
class YellowPlatformCollision : public PlatformCollision {
public:
    YellowPlatformCollision(Level& level, double x, double y);

    void update() override;
    void updateScreenPosition(const ScreenCamera& camera) override;
    void reset() override;
    bool takesOverRiders() const override { return true; }

private:
    bool isPlacedNearerStart() const;
    void depart();
    void travel();

    Rail rail;
    /// Whether the next leg leads from the rail's start to its end.
    bool IS_A_TO_B;
    /// Nothing while it rests.
    std::optional<Glide> leg;
    int restedFrames = 0;
};
