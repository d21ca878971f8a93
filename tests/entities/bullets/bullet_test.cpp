/*
 * Fires shots into small rooms and steps the level until something happens to them. A shot lives
 * in a slot of a pool: fire returns a reference to the slot, which stays readable after the shot
 * has ended and may later hold another shot. The tests therefore check a shot's last position
 * after its life is over, and count the shots of a kind to follow those that split.
 */
#include "levels/level_data.hpp"
#include "support/enemy_test.hpp"

using enum BulletKind;

namespace {

class Bullets : public EnemyTest {
protected:
    static constexpr double FloorY = 12 * TileSize;

    /// A room that fills the view, with the cat in its left corner.
    void startRoom() { start(TestLayout::flat(24, 13)); }

    Bullet& fire(BulletKind kind, Point at, Point velocity = {}) {
        return level->bulletsManager->pushBullet(kind, at, velocity);
    }
    // Steps until the slot is free again and returns the number of steps, so the count includes
    // whatever the shot still shows after it has been spent.
    int lifeOf(const Bullet& bullet) {
        return stepUntil([&] { return bullet.isFree(); });
    }
    // The wall is one tile wide and starts one row below the top of the room.
    void buildWall(double x) { level->levelData->setTileValueToArea({x, 16, 16, FloorY}, TileValue::Solid); }
};

TEST_F(Bullets, EachKindLivesItsTime) {
    const struct {
        BulletKind kind;
        Point velocity;
        int frames;
    } cases[] = {{Baseball, {}, 90 + 22}, {Flame, {}, 120 + 22}, {Seed, {}, 300}, {Bubble, {1, 0}, 57}};
    for (const auto& c : cases) {
        startRoom();
        EXPECT_EQ(lifeOf(fire(c.kind, {200, 100}, c.velocity)), c.frames) << static_cast<int>(c.kind);
    }
}

TEST_F(Bullets, OnlyEnemyShotsHurtTheCatAndEachIsSpentByIt) {
    for (const BulletKind kind :
         {Baseball, Snowball, Fireball, BigFireball, FireBlob, SmallComet, Seed, Thunder, Bubble}) {
        startRoom();
        // The room is 208 high, so a surface at 1000 is out of reach and cannot end a shot.
        Utils.SEA_LEVEL = 1000;
        const Bullet& bullet = fire(kind, hero().centre() - Point{0, 8});
        step();
        const bool hurts = bullet.power() == 0;
        // This leans on the order of the enum: the kinds listed here that stun the cat come before
        // Seed. A new kind must be placed with that in mind.
        EXPECT_EQ(hero().stunHandler.isStunned(), kind < Seed) << static_cast<int>(kind);
        if (hurts) {
            EXPECT_LE(lifeOf(bullet), 8 + 22) << static_cast<int>(kind);
        }
    }
}

TEST_F(Bullets, AFlameIsHarmlessWhileItKindles) {
    startRoom();
    fire(Flame, hero().centre());
    // The flame lies on the cat from the start, yet the stun comes at step 15.
    EXPECT_EQ(stepUntil(HeroState::Stun), 15);
}

TEST_F(Bullets, ABallPassesANearWallAndBouncesOffAFarOne) {
    startRoom();
    buildWall(128);
    buildWall(224);
    // Fired 8 short of the first wall, the ball must go through it. Its right edge is at 224 when
    // it turns, which is the face of the second wall.
    const Bullet& ball = fire(Baseball, {120, 60}, {2, -1});
    stepUntil([&] { return ball.xVel < 0; });
    EXPECT_EQ(ball.getAABB().right(), 224);
}

TEST_F(Bullets, ASnowballBurstsOnItsSecondLanding) {
    startRoom();
    lifeOf(fire(Snowball, {200, 150}, {0.5, 0}));
    EXPECT_EQ(timesPlayed("snow_bullet_impact"), 2);
}

TEST_F(Bullets, ABigFireballSplitsTwiceOver) {
    startRoom();
    lifeOf(fire(BigFireball, {220, 150}));
    // One big fireball leaves two smaller ones, and each of those leaves two blobs, hence the 4
    // below.
    EXPECT_EQ(bulletsInFlight(SplitFireball), 2);
    stepUntil([&] { return bulletsInFlight(SplitFireball) == 0; });
    EXPECT_EQ(bulletsInFlight(FireBlob), 4);
    stepUntil([&] { return bulletsInFlight(FireBlob) == 0; });
}

TEST_F(Bullets, ACannonsFireballFliesLevelAndOutlivesTheViewOnlyInItsOneLevel) {
    for (const int levelNumber : {45, 46}) {
        Utils.CurrentLevel = levelNumber;
        start(TestLayout::flat(60, 13));
        buildWall(800);
        const Bullet& shot = fire(CannonFireball, {200, 100}, {2, 0});
        lifeOf(shot);
        // In level 45 the shot ends at 400, just beyond the 384 of the view. In level 46 it flies
        // on until the wall at 800 stops it. Its height stays at 100 in both.
        EXPECT_EQ(shot.position(), (Point{levelNumber == 46 ? 792.0 : 400.0, 100}));
    }
}

TEST_F(Bullets, ThePoolTakesOverItsOldestShotEvenOneThatIsSplitting) {
    startRoom();
    // Six above the floor, the fireball lands in the next step, when the flames have filled the
    // rest of the pool.
    const Bullet& oldest = fire(Fireball, {200, FloorY - 6});
    for (int i = 1; i < BulletsManager::bulletsAmount; ++i) fire(Flame, {300, 50});
    step();
    EXPECT_EQ(oldest.kind(), FireBlob);
    EXPECT_EQ(bulletsInFlight(FireBlob), 2);
    // The two blobs need two slots and none is free. The first takes the fireball's own, which is
    // the oldest, and the second takes that of the oldest flame, so one flame fewer is left than
    // was fired.
    EXPECT_EQ(bulletsInFlight(Flame), BulletsManager::bulletsAmount - 2);
}

TEST_F(Bullets, ASeedFloatsOnWaterAndBurnsOnLava) {
    startRoom();
    Utils.SEA_LEVEL = 120;
    const Bullet& seed = fire(Seed, {200, 100}, {1, 0});
    step(100);
    EXPECT_NEAR(seed.yPos, 117, 2);
    EXPECT_NEAR(seed.xVel, 0, 0.01);
    Utils.IS_LAVA = true;
    // The seed has been afloat for 100 steps; once the same surface is lava, it is gone in one.
    EXPECT_EQ(lifeOf(seed), 1);
}

TEST_F(Bullets, BubblesAndBoltsEndAtTheSurface) {
    const struct {
        BulletKind kind;
        double y;
        // The first two come down on the surface at 100 and the last rises to it from below.
        double yVel;
    } cases[] = {{Bubble, 80, 1}, {Thunder, 40, 1}, {UnderwaterBubble, 180, -1}};
    for (const auto& c : cases) {
        startRoom();
        Utils.SEA_LEVEL = 100;
        const Bullet& shot = fire(c.kind, {200, c.y}, {0, c.yVel});
        lifeOf(shot);
        EXPECT_NEAR(shot.yPos, 100, 1) << static_cast<int>(c.kind);
    }
}

TEST_F(Bullets, AShotStrikesOnlyTheFirstOfTwoEnemies) {
    const LayoutSymbol slime{"YellowSlimeScript", "still_0", 200, 104};
    start(TestLayout::flat().add(slime).add(slime));
    // Both slimes stand on the same spot, so the shot meets both at once; the first in the list
    // takes the hit, whichever one was aimed at.
    shoot(enemy(1));
    EXPECT_EQ(enemy(0).energy, 0);
    EXPECT_EQ(enemy(1).energy, 1);
}

TEST_F(Bullets, ACometBouncesOnceOnEachFloorAndSinksInTheLava) {
    start(TestLayout::flat(24, 30));
    // The rows at 320 and 336 touch and count as one floor, 32 thick. With the one at 400 that
    // makes two floors, and so two stomps.
    for (const double y : {320.0, 336.0, 400.0})
        level->levelData->setTileValueToArea({160, y, 96, 16}, TileValue::Solid);
    Utils.SEA_LEVEL = 440;
    const Bullet& comet = fire(BigComet, {200, 250});
    // A cat must dodge it until it has crashed through the floor it first bounced on.
    double lastFallingAt = 0;
    stepUntil([&] {
        if (comet.isFallingComet()) lastFallingAt = comet.yPos;
        return comet.yPos > 460;
    });
    EXPECT_GT(lastFallingAt, 360);
    EXPECT_LT(lastFallingAt, 368);
    EXPECT_FALSE(comet.isFallingComet());
    EXPECT_EQ(timesPlayed("ground_stomp"), 2);
    EXPECT_EQ(timesPlayed("water_splash"), 1);
    EXPECT_LE(comet.yVel, 1);
    lifeOf(comet);
}

struct Dragon : Enemy {
    explicit Dragon(Level& level) : Enemy(level, 2500, 100, LEFT) {
        wear(HeroSprite);
        knockOutFrom({EnemyState::Standing});
        stateMachine.setState(EnemyState::Standing);
    }
    bool isHurtBySnowballs() const override { return true; }
};

TEST_F(Bullets, ABigSnowballComesBackAtItsDragonOrBurstsAtItsSecondBounce) {
    start(TestLayout::flat(170, 13));
    const Dragon& dragon = level->enemiesManager->enemies.emplace<Dragon>(*level);
    lifeOf(fire(BigSnowball, {2530, 70}, {-1.75, 0}));
    EXPECT_EQ(timesPlayed("giant_bullet_impact"), 2);
    EXPECT_TRUE(dragon.isIn(EnemyState::Standing));

    // More than 60 steps pass before the snowball is spent, so it did not strike the dragon at
    // launch but after it had turned back.
    EXPECT_GT(lifeOf(fire(BigSnowball, {2510, 110}, {-1.75, 0})), 60);
    EXPECT_TRUE(dragon.isIn(EnemyState::Hit));
}

}  // namespace
