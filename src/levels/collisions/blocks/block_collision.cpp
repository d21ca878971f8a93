/*
 * Gives square blocks their size, contact box, picture and grid cells, and lets the big cat smash
 * small bricks. The grid does the blocking, while the contact box only notices a touch. A brick
 * tests the hero itself, and a run that qualifies goes through explode, which marks the brick dead
 * and empties its cell before the level reacts.
 */
#include "levels/collisions/blocks/block_collision.hpp"

#include "entities/hero.hpp"
#include "entities/particles/particles_manager.hpp"
#include "levels/cameras/screen_camera.hpp"
#include "levels/level.hpp"
#include "sound_system.hpp"
#include "sprites/collisions/block_sprites.hpp"
#include "utils.hpp"

namespace {

/// Wider than a cell, so that a cat meets it before the wall stops the cat. A big block's is no bigger.
constexpr Rect ContactBox{-2, 0, 20, 16};
constexpr double BreakShakePower = 3;
constexpr int BreakFreezeFrames = 8;

}  // namespace

BlockCollision::BlockCollision(Level& level, double x, double y, BlockSize size, const SpriteDef& look, TileValue cells)
    : Collision(level, x, y), size(size) {
    WIDTH = HEIGHT = static_cast<int>(size) * TileSize;
    aabb = ContactBox;
    wear(look, *Utils.topWorld);
    fillCells(cells);
}

SmallBrickCollision::SmallBrickCollision(Level& level, double x, double y, TileValue cell, BrickStuff stuff)
    : BlockCollision(level, x, y, BlockSize::Small,
                     stuff == BrickStuff::FrozenStone ? FrozenStoneBrickCollisionSprite : SmallBrickCollisionSprite, cell),
      stuff(stuff) {}

void SmallBrickCollision::checkEntitiesCollision() {
    const Hero& hero = level.hero();
    if (dead || hero.cat() != Cat::Big || !hero.isIn(HeroState::Running) || !touchesHero()) return;
    // The cat must face the brick: with its centre at 90 and the brick's middle at 100 only RIGHT
    // counts, so running away while still in contact breaks nothing.
    const Direction towardBrick = hero.getAABB().centre().x < getMidXPos() ? RIGHT : LEFT;
    if (hero.DIRECTION != towardBrick) return;

    explode(true);
    level.headPound();
    level.freezeAction(BreakFreezeFrames);
}

void SmallBrickCollision::explode(bool isBigCat) {
    SoundSystem::PlaySound("brick_destroyed");
    dead = true;
    level.camera->shake(BreakShakePower);
    // Without this the grid would keep an invisible wall where the brick was.
    clearTileValue();
    level.topParticlesManager->createSmallBrickExplosion(
        body().centre(), isBigCat, stuff == BrickStuff::FrozenStone ? FrozenImpactParticleSprite : ImpactParticleSprite);
}
