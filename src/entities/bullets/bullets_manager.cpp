/*
 * Hands out projectile slots in a ring and runs the busy ones. The slots are built once, so a
 * launch always finds one, at worst by taking over the oldest launch still in flight. A slot
 * becomes free when its sprite is removed, which update does for dead shots.
 */
#include "entities/bullets/bullets_manager.hpp"

#include "game_utils/random.hpp"
#include "levels/level.hpp"

BulletsManager::BulletsManager(Level& level) : level(level) {
    for (int i = 0; i < bulletsAmount; ++i) bullets.emplace_back(level);
}

Bullet& BulletsManager::pushBullet(BulletKind kind, Point at, Point velocity, double friction) {
    Bullet& bullet = bullets[nextSlot];
    nextSlot = (nextSlot + 1) % bulletsAmount;
    ++launches;
    bullet.assignNewValues(kind, at, velocity, friction);
    return bullet;
}

Bullet& BulletsManager::pushBackBullet(BulletKind kind, Point at, Point velocity, double friction) {
    Bullet& bullet = pushBullet(kind, at, velocity, friction);
    bullet.sprite->sendToBack();
    return bullet;
}

void BulletsManager::createComet(Point at) {
    // A level's script runs after the frame's sprites have been placed, so the comet must be placed here.
    pushBullet(randomChance(50) ? BulletKind::BigComet : BulletKind::SmallComet, at)
        .updateScreenPosition(*level.camera);
}

void BulletsManager::update() {
    for (Bullet& bullet : bullets) {
        if (bullet.isFree()) continue;
        bullet.update();
        bullet.checkEntitiesCollision();
        // Comes after both steps, so a shot that dies in its own update or by striking something
        // is freed in the same pass.
        if (bullet.dead) bullet.removeSprite();
    }
}

void BulletsManager::updateScreenPositions(const ScreenCamera& camera) {
    for (Bullet& bullet : bullets) {
        if (!bullet.isFree()) bullet.updateScreenPosition(camera);
    }
}
