#pragma once

#include "levels/collisions/platforms/platform_collision.hpp"

/// A slippery floe that bobs on the sea, drifts with its sway, and sinks a little under the cat.
class FloatingIceCollision : public PlatformCollision {
public:
    FloatingIceCollision(Level& level, double x, double y);

    void update() override;
    void checkEntitiesCollision() override;
    /// It keeps the place that it has drifted to.
    void reset() override {}

private:
    void releaseRider() override;

    /// `xPos` with its fraction.
    double exactX;
    double xVel = 0;
    double bobPhase;
    /// The sea's sway in the last frame.
    int oldShift;
    /// How much higher than its lowest it floats.
    double buoyancy = 0;
};
