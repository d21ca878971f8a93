#pragma once

#include <deque>

#include "entities/bullets/bullet.hpp"

/// The level's fixed pool of projectiles, for enemies, cannons and helpers alike.
class BulletsManager {
public:
    static constexpr int bulletsAmount = 128;

    explicit BulletsManager(Level& level);

    /// Fires from the next slot in turn, even if the projectile there is still alive. `at` is the centre.
    /// The result is for a last touch to its sprite, not for keeping.
    Bullet& pushBullet(BulletKind kind, Point at, Point velocity = {}, double friction = 1);
    /// The same, behind everything else on the layer.
    Bullet& pushBackBullet(BulletKind kind, Point at, Point velocity = {}, double friction = 1);
    /// Drops a comet of either size.
    void createComet(Point at);

    void update();
    void updateScreenPositions(const ScreenCamera& camera);

    /// Every slot, the free ones too.
    const std::deque<Bullet>& slots() const { return bullets; }
    /// How many shots have been fired since the level began.
    int launched() const { return launches; }

private:
    Level& level;
    std::deque<Bullet> bullets;
    int nextSlot = 0;
    int launches = 0;
};
