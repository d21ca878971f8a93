/*
 * Adds a trail of flames to the crawler: after each crawling frame it may light the cell under its
 * centre, once per cell and only beside a surface.
 */
#include "entities/enemies/fire_flame_enemy.hpp"

#include "entities/bullets/bullets_manager.hpp"
#include "levels/level.hpp"
#include "sprites/enemies/crawler_sprites.hpp"

namespace {

constexpr int FramesBeforeLighting = 10;
/// Where in its cell a trail flame burns, in the order of `SurfaceSide`.
constexpr Point FlameSpots[] = {{8, 13}, {13, 8}, {8, 3}, {3, 9}};

}  // namespace

FireFlameEnemy::FireFlameEnemy(Level& level, const EnemyRecord& record)
    : CrawlerEnemy(level, record, FireFlameEnemySprite) {}

void FireFlameEnemy::updateState() {
    // Read beforehand, because the crawl itself can start a turn.
    const bool wasCrawling = isIn(EnemyState::Walking);
    CrawlerEnemy::updateState();
    if (wasCrawling) fireFlamesRoutine();
}

void FireFlameEnemy::fireFlamesRoutine() {
    const Point cell(cellOf(centre().x), cellOf(centre().y));
    // The count stands still inside the last cell, and the 11th counted frame is the first that
    // can light.
    if (cell == lastFlameCell || ++flame_wait_counter <= FramesBeforeLighting) return;
    lastFlameCell = cell;

    const Point surface = centre() - position() + underfoot() * TileSize;
    // Returns without clearing the count, so the next cell need not wait again.
    if (tileAt(surface.x, surface.y) == TileValue::Empty) return;

    const Point spot = cell * TileSize + FlameSpots[static_cast<int>(side())];
    level.bulletsManager->pushBackBullet(BulletKind::Flame, spot).sprite->rotation = sideRotation();
    flame_wait_counter = 0;
}
