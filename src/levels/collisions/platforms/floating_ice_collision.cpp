/*
 * Floats a block of ice at the sea level, whatever y it was created with. The contact check holds
 * the cat and shifts the buoyancy, and update turns that, a sine bob and the sea's sway into a
 * position.
 */
#include "levels/collisions/platforms/floating_ice_collision.hpp"

#include <algorithm>
#include <utility>

#include "entities/hero.hpp"
#include "sprites/collisions/block_sprites.hpp"
#include "utils.hpp"

namespace {

constexpr Rect ContactBox{0, -1, 32, 34};
/// It catches a cat that is half over its edge, so that a leap out of the water is enough.
constexpr double Clearance = 8;

constexpr double Freeboard = 8;
constexpr double RiddenBuoyancy = 4;
constexpr double EmptyBuoyancy = 12;
constexpr double SinkSpeed = 0.2;

constexpr int BobPhases = 6;
constexpr double BobSpeed = 0.05;
constexpr double BobHeight = 1.5;
constexpr double SwayPull = 0.02;
constexpr double Friction = 0.95;

}  // namespace

FloatingIceCollision::FloatingIceCollision(Level& level, double x, double y)
    : PlatformCollision(level, x, y, BigIceBlockCollisionSprite, ContactBox),
      exactX(x),
      bobPhase(Utils.random.nextMax(BobPhases)),
      oldShift(Utils.SEA_X_SHIFT) {}

void FloatingIceCollision::update() {
    carryRider();
    bobPhase += BobSpeed;
    // Only the change in sway pushes the floe. A change of 10 pixels adds 0.2 to the speed, and
    // friction lets it drift about 3.8 pixels in all.
    xVel += (Utils.SEA_X_SHIFT - std::exchange(oldShift, Utils.SEA_X_SHIFT)) * SwayPull;
    xVel *= Friction;
    // Kept apart from xPos, as speeds below one pixel per frame would otherwise be lost in the
    // rounding.
    exactX += xVel;
    xPos = truncToInt(exactX);
    yPos = truncToInt(Utils.SEA_LEVEL - Freeboard + std::sin(bobPhase) * BobHeight - buoyancy);
}

void FloatingIceCollision::checkEntitiesCollision() {
    if (catchesHero(Clearance)) {
        holdHero();
        entity->IS_ON_ICE = true;
        // An empty floe settles 20 pixels above sea level, apart from the bob, and a ridden one
        // 12. The change from 12 to 4 takes 40 checks.
        buoyancy = std::max(buoyancy - SinkSpeed, RiddenBuoyancy);
    } else {
        if (isRidden()) releaseRider();
        buoyancy = std::min(buoyancy + SinkSpeed, EmptyBuoyancy);
    }
}

void FloatingIceCollision::releaseRider() {
    // This uses entity, so the floe must be ridden, and the flag is cleared before the base class
    // lets go of the rider.
    entity->IS_ON_ICE = false;
    PlatformCollision::releaseRider();
}
