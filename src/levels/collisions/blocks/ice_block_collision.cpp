/*
 * Melts a block of ice in stages: once melting has begun, update steams and blinks it up to a set
 * number of flips, then meltAway removes it and frees the coins within. Until that moment its
 * cells stay in the grid, so it still blocks.
 */
#include "levels/collisions/blocks/ice_block_collision.hpp"

#include "entities/particles/particles_manager.hpp"
#include "levels/items/coins.hpp"
#include "levels/items/items_manager.hpp"
#include "levels/level.hpp"
#include "sound_system.hpp"
#include "sprites/collisions/block_sprites.hpp"

namespace {

constexpr int SmallPuffWait = 15;
constexpr int BigPuffWait = 10;
constexpr int MeltFlips = 13;

}  // namespace

IceBlockCollision::IceBlockCollision(Level& level, double x, double y, BlockSize size)
    : MeltingBlockCollision(level, x, y, size,
                            size == BlockSize::Big ? BigIceBlockCollisionSprite : SmallIceBlockCollisionSprite,
                            TileValue::Ice) {}

void IceBlockCollision::update() {
    if (!isMelting()) return;
    if (const auto puff = nextPuff(size == BlockSize::Big ? BigPuffWait : SmallPuffWait)) {
        level.topParticlesManager->pushBackParticle(VaporParticleSprite, *puff);
    }
    if (blink.update(sprite->visible) && blink.flips() == MeltFlips) meltAway();
}

void IceBlockCollision::startMelting() {
    SoundSystem::PlaySound("ice_melt");
}

void IceBlockCollision::meltAway() {
    dead = true;
    fillCells(TileValue::Empty);
    // The contact box is the same size for both blocks and would miss coins in the other cells of
    // a big one, so there the body is used.
    const Rect inside = size == BlockSize::Big ? body() : getAABB();
    for (CoinItem* coin : level.itemsManager->items.all<CoinItem>()) {
        if (coin->getAABB().intersects(inside)) coin->unfreeze();
    }
}
