/*
 * Lets the cat land on a moving platform, ride it and leave it. Each collision check decides
 * afresh: a caught cat is put on the surface and kept as the rider, and one no longer caught is
 * released. Subclasses move the platform and then call carryRider, which passes the sideways step
 * on to the rider.
 */
#include "levels/collisions/platforms/platform_collision.hpp"

#include "entities/hero.hpp"
#include "levels/level.hpp"
#include "utils.hpp"

PlatformCollision::PlatformCollision(Level& level, double x, double y, const SpriteDef& look, const Rect& contactBox)
    : Collision(level, x, y), oldXPos(x) {
    // The contact box reaches equally far past both ends.
    WIDTH = contactBox.width + 2 * contactBox.x;
    HEIGHT = Thickness;
    aabb = contactBox;
    wear(look, *Utils.world);
}

void PlatformCollision::checkEntitiesCollision() {
    if (catchesHero()) return holdHero();
    if (isRidden()) releaseRider();
}

void PlatformCollision::deactivate() {
    Collision::deactivate();
    if (isRidden()) releaseRider();
}

void PlatformCollision::reset() {
    Collision::reset();
    oldXPos = xPos;
}

bool PlatformCollision::catchesHero(double clearance) const {
    const Hero& hero = level.hero();
    return hero.yVel >= 0 && hero.yPos + clearance < yPos && hero.getAABBPhysics().intersects(getAABB());
}

void PlatformCollision::holdHero() {
    Hero& hero = level.hero();
    hero.setOnPlatform();
    hero.yPos = yPos - hero.HEIGHT;
    hero.yVel = 0;
    entity = &hero;
}

void PlatformCollision::releaseRider() {
    entity->IS_ON_PLATFORM = false;
    entity = nullptr;
}

void PlatformCollision::carryRider() {
    if (entity) entity->xPos += xPos - oldXPos;
    // Also updated without a rider, or a cat landing later would be shifted by the distance
    // covered before.
    oldXPos = xPos;
}
