/*
 * Turns a set of platforms round a hub, with a row of gears along each spoke. The engine owns both
 * lists, index for index, and works out each place anew from one shared angle, so the spacing
 * cannot drift. It moves the platforms and passes on the contact checks, screen positions and
 * deactivation itself.
 */
#include "levels/collisions/platforms/circular_engine_collision.hpp"

#include "levels/collisions/orbit.hpp"
#include "levels/level.hpp"
#include "sprites/collisions/platform_sprites.hpp"

namespace {

// In radians per update, so a full turn takes about 628 updates.
constexpr double TurnSpeed = 0.01;
constexpr int GearSpacing = 16;

}  // namespace

GreenPlatformCollision::GreenPlatformCollision(Level& level, double x, double y)
    : PlatformCollision(level, x, y, GreenPlatformCollisionSprite, {0, -2, Length, 12}) {}

void GreenPlatformCollision::moveCentreTo(Point centre) {
    // Whole pixels only. The rider is carried after both coordinates are set, so that it follows
    // the new place.
    xPos = std::floor(centre.x - WIDTH / 2);
    yPos = std::floor(centre.y - HEIGHT / 2);
    carryRider();
}

CircularEngineCollision::CircularEngineCollision(Level& level, double x, double y, double radius, bool isClockwise)
    : Collision(level, x, y), RADIUS(radius), IS_CLOCKWISE(isClockwise) {
    const Rect reach = squareAround(position(), RADIUS);
    // Markers only give the number of platforms, not their places: four of them give spokes a
    // quarter turn apart, the first pointing straight down.
    for (const LayoutSymbol& marker : level.levelMap.children) {
        if (marker.symbolClass != "GreenPlatformScript" || !marker.box().intersects(reach)) continue;
        collisions.emplace_back(level, x, y);
        spokes.emplace_back(gearsPerSpoke());
    }
    // This has to wait until the loop is done, because the angle between spokes depends on the
    // final count.
    placePlatforms();
}

void CircularEngineCollision::update() {
    angle += IS_CLOCKWISE ? -TurnSpeed : TurnSpeed;
    placePlatforms();
}

void CircularEngineCollision::checkEntitiesCollision() {
    for (GreenPlatformCollision& platform : collisions) platform.checkEntitiesCollision();
}

void CircularEngineCollision::updateScreenPosition(const ScreenCamera& camera) {
    // The gears are centred between the hub and the platform.
    const double firstGear = (RADIUS - (gearsPerSpoke() - 1) * GearSpacing) / 2;
    for (std::size_t index = 0; index < collisions.size(); ++index) {
        collisions[index].updateScreenPosition(camera);
        const Point outward = spokeDirection(index);
        spokes[index].updateScreenPosition(camera, position() + outward * firstGear, outward * GearSpacing);
    }
}

void CircularEngineCollision::deactivate() {
    Collision::deactivate();
    // This makes them let go of the cat. Only the engine's own flag decides whether they run.
    for (GreenPlatformCollision& platform : collisions) platform.deactivate();
}

Point CircularEngineCollision::spokeDirection(std::size_t index) const {
    return orbitDirection(angle, index, collisions.size());
}

// A radius of 80 gives 5 - 1 = 4 gears. They span 48 pixels, so the first sits at (80 - 48) / 2 =
// 16 and the last at 64. A radius below 32 gives no gears.
int CircularEngineCollision::gearsPerSpoke() const {
    return truncToInt(RADIUS / GearSpacing) - 1;
}

void CircularEngineCollision::placePlatforms() {
    for (std::size_t index = 0; index < collisions.size(); ++index) {
        collisions[index].moveCentreTo(position() + spokeDirection(index) * RADIUS);
    }
}
