/*
 * Shuttles a platform between the two ends of its rail. An update either advances the current leg
 * or counts a frame of rest, and enough rest starts the next leg; the rider is carried after that.
 * An empty leg is what marks the platform as resting.
 */
#include "levels/collisions/platforms/yellow_platform_collision.hpp"

#include <algorithm>

#include "levels/level.hpp"
#include "sprites/collisions/platform_sprites.hpp"

namespace {

constexpr int RestFrames = 120;
constexpr double SecondsPerSpan = 0.5;
constexpr double ShortestLegSeconds = 1;

}  // namespace

YellowPlatformCollision::YellowPlatformCollision(Level& level, double x, double y)
    : PlatformCollision(level, x, y, YellowPlatformCollisionSprite, RailedBox),
      rail(level.levelMap, {x, y}),
      IS_A_TO_B(isPlacedNearerStart()) {}

void YellowPlatformCollision::update() {
    if (leg) {
        travel();
    } else if (rail.axis != Rail::Axis::None && ++restedFrames >= RestFrames) {
        depart();
    }
    carryRider();
}

void YellowPlatformCollision::updateScreenPosition(const ScreenCamera& camera) {
    Collision::updateScreenPosition(camera);
    rail.updateScreenPosition(camera);
}

void YellowPlatformCollision::reset() {
    PlatformCollision::reset();
    leg.reset();
    restedFrames = 0;
    // Judged by the original position, so the first leg after a reset leads the same way as the
    // very first one.
    IS_A_TO_B = isPlacedNearerStart();
}

bool YellowPlatformCollision::isPlacedNearerStart() const {
    const double placed = rail.isHorizontal() ? originalXPos + Length / 2 : originalYPos;
    // At equal distances this is false, and the first leg leads to the rail's start.
    return std::abs(placed - rail.start) < std::abs(placed - rail.end);
}

void YellowPlatformCollision::depart() {
    const auto onRail = [this](double along) { return rail.isHorizontal() ? Point{along, yPos} : Point{xPos, along}; };
    const Point from = onRail(IS_A_TO_B ? rail.start : rail.end);
    const Point to = onRail(IS_A_TO_B ? rail.end : rail.start);
    // A rail of 160 has 5 spans and takes 2.5 seconds; one of 32 would take 0.5 and is raised to
    // 1.
    leg = Glide(from, to, std::max(rail.spans() * SecondsPerSpan, ShortestLegSeconds));
    // Flipped on departure, so during a leg the flag already tells the direction of the next.
    IS_A_TO_B = !IS_A_TO_B;
    restedFrames = 0;
}

void YellowPlatformCollision::travel() {
    const Point reached = leg->step();
    // The rounded position is not fed back into the leg, so rounding errors do not add up.
    xPos = roundToInt(reached.x);
    yPos = roundToInt(reached.y);
    if (leg->isOver()) leg.reset();
}
