#pragma once

#include "levels/collisions/collision.hpp"

class Hero;

/// Something outside the grid that the cat can jump up through, land on and ride.
class PlatformCollision : public Collision {
public:
    /// The size of the yellow, green and red platforms.
    static constexpr double Length = 64;
    static constexpr double Thickness = 8;

    void checkEntitiesCollision() override;
    void deactivate() override;
    void reset() override;

    bool isRidden() const { return static_cast<bool>(entity); }

protected:
    /// The contact box of the platforms that run on rails: a little longer than they look.
    static constexpr Rect RailedBox{-4, -2, Length + 8, 12};

    PlatformCollision(Level& level, double x, double y, const SpriteDef& look, const Rect& contactBox);

    /// Whether the cat touches it, is not rising, and has its top more than `clearance` above the surface.
    bool catchesHero(double clearance = 13) const;
    /// Stands the cat on the surface.
    void holdHero();
    virtual void releaseRider();
    /// Moves the rider sideways by as much as the platform has moved since the last call.
    void carryRider();

    /// The rider.
    Handle<Hero> entity;

private:
    double oldXPos;
};
