/*
 * Puts the cat or a bullet on an enemy, plays frames of the level and reads back what came of it:
 * states, bullets, particles and the ground covered. The helpers work on the level that `start`
 * built, and `enemy()` needs a slot that still holds its enemy, since it dereferences it.
 */
#include "support/enemy_test.hpp"

#include <algorithm>

#include "entities/particles/particles_manager.hpp"

int EnemyTest::stepUntilEnemy(std::string_view state, int limit) {
    SCOPED_TRACE(state);
    return stepUntil([&] { return enemy().stateMachine.currentState().name() == state; }, limit);
}

void EnemyTest::touch(const Enemy& target) {
    const Point middle = target.getAABB().centre();
    placeHero(middle.x - Hero::Size / 2, middle.y - Hero::Size / 2);
    step();
}

void EnemyTest::shoot(const Enemy& target, BulletKind kind) {
    level->bulletsManager->pushBullet(kind, target.getAABB().centre());
    step();
}

int EnemyTest::bulletsInFlight(BulletKind kind) const {
    return static_cast<int>(std::ranges::count_if(level->bulletsManager->slots(), [&](const Bullet& bullet) {
        return !bullet.isFree() && bullet.kind() == kind;
    }));
}

int EnemyTest::particles(const SpriteDef& kind) const {
    int count = 0;
    for (const ParticlesManager* pool : {level->particlesManager.get(), level->topParticlesManager.get()}) {
        pool->forEach([&](const Particle& particle) { count += particle.sprite.is(kind); });
    }
    return count;
}

Rect EnemyTest::rangeOfEnemy(int frames) {
    // The starting position counts too, so an enemy that stays put gives a box of no width or
    // height.
    Point least = enemy().position();
    Point most = least;
    for (int frame = 0; frame < frames; ++frame) {
        step();
        least = {std::min(least.x, enemy().xPos), std::min(least.y, enemy().yPos)};
        most = {std::max(most.x, enemy().xPos), std::max(most.y, enemy().yPos)};
    }
    return {least.x, least.y, most.x - least.x, most.y - least.y};
}

void EnemyTest::expectKnockOutAndReset(const LayoutClip& layout) {
    constexpr int HitFreezeFrames = 8;
    constexpr int KnockOutFrames = 53;

    start(layout);
    touch(enemy());
    EXPECT_TRUE(hero().stunHandler.isStunned());
    ASSERT_TRUE(enemy().isIn(EnemyState::Hit));
    // The slot must empty after exactly 8 + 53 = 61 frames, counted from the end of the touch's
    // own frame.
    EXPECT_EQ(stepUntil([&] { return isGone(); }), HitFreezeFrames + KnockOutFrames);
    EXPECT_FALSE(hero().isDead());

    // The first enemy is gone by now, so the reset needs a fresh level.
    start(layout);
    const Point home = enemy().position();
    touch(enemy());
    // Stops at the first dark frame, while the enemy still exists to be reset.
    stepUntil([&] { return !enemy().sprite->visible; });
    enemy().reset();
    EXPECT_TRUE(enemy().sprite->visible);
    EXPECT_EQ(enemy().position(), home);
}
