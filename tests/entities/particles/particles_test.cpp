/*
 * Launches particles into the level's pools and checks how long they show, where they go and what
 * they leave behind. A particle is a slot in a pool of fixed size that is taken again in turn, so
 * the tests follow its sprite through a handle, which turns empty when the sprite goes. Most
 * expectations are exact step counts or positions on a flat floor, and some depend on
 * `Utils.SEA_LEVEL`, which has to be set before the launch it should affect.
 */
#include "support/particles.hpp"

#include "support/level_test.hpp"

namespace {

constexpr double FloorY = 7 * TileSize;
constexpr Point MidAir{200, 40};

class ParticlesTest : public LevelTest {
protected:
    ParticlesTest() { start(TestLayout::flat()); }

    ParticlesManager& pool() const { return *level->particlesManager; }
    std::vector<Particle*> all(const SpriteDef& kind) const { return particlesOf(pool(), kind); }

    int stepsLeftTo(Particle& particle) {
        const Handle<GameSprite> sprite = &particle.sprite;
        return stepUntil([&] { return !sprite; });
    }

    /// '#' for each step that leaves the particle shown and '.' for each that hides it, up to its end.
    std::string lifeOf(Particle& particle) {
        const Handle<GameSprite> sprite = &particle.sprite;
        std::string seen;
        // Steps before it looks, so the step that removes the sprite adds no character: a string
        // of 8 means an end on step 9. The cap keeps a particle that never ends from hanging the
        // test.
        for (step(); sprite && seen.size() < 500; step()) seen += sprite->visible ? '#' : '.';
        return seen;
    }
};

TEST_F(ParticlesTest, EachKindEndsOnItsStep) {
    // Fields left out of a launch keep their defaults. The last two kinds end one step after their
    // delay: 6 gives 7, and 3 gives 4.
    const struct {
        const SpriteDef& kind;
        ParticleLaunch launch;
        int lastStep;
    } cases[] = {
        {PollenParticleSprite, {}, 81},
        {AshParticleSprite, {}, 51},
        {EggParticleSprite, {}, 41},
        {BoneParticleSprite, {.at = MidAir}, 51},
        {TimePenaltyParticleSprite, {}, 50},
        {ZSleepParticleSprite, {}, 65},
        {YellowSparkleParticleSprite, {.lifetime = 15}, 35},
        {ChimneySmokeParticleSprite, {.lifetime = 80}, 101},
        {SmokeWispParticleSprite, {.picture = 3, .lifetime = 11}, 25},
        {SmokeParticleSprite, {}, 15 + 13},
        {WallJumpParticleSprite, {}, 12},
        {ExplosionParticleSprite, {.picture = 1, .delay = 1}, 13},
        {StreamBubbleParticleSprite, {.at = MidAir, .velocity = {1, 0}, .limit = 100}, 14},
        {StreamAirParticleSprite, {.at = MidAir, .velocity = {0, -3}, .limit = 10, .upright = true}, 11 + 13},
        {WaterBubbleParticleSprite, {.speed = 1, .delay = 6}, 7},
        {GeiserBubbleParticleSprite, {.at = MidAir, .speed = 1, .delay = 3}, 4},
    };
    for (const auto& [kind, launch, lastStep] : cases) {
        EXPECT_EQ(stepsLeftTo(pool().pushParticle(kind, launch)), lastStep) << kind.clips.begin()->prefix;
    }
}

TEST_F(ParticlesTest, MarksBlinkOut) {
    EXPECT_EQ(lifeOf(pool().pushParticle(HurtImpactParticleSprite, {})), "######..##..##..##..##..");
    EXPECT_EQ(lifeOf(pool().pushParticle(ElectroParticleSprite, {})), "##...###");
}

TEST_F(ParticlesTest, AUsedItemHangsOverTheCatAndBlinksAfterItsClip) {
    pool().createUseItemParticles(WallJumpParticleSprite, 1);
    Particle& item = *all(WallJumpParticleSprite).at(0);
    placeHero(100, hero().yPos);
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(item.sprite.position(), hero().sprite->position() + (Point{0, -32}));
    // The first 11 steps are the clip, which in the table above ends on step 12; the blinking
    // starts only after it.
    EXPECT_EQ(lifeOf(item), std::string(11, '#') + "####...#####...#####...#####...#####");
}

TEST_F(ParticlesTest, SlotsAreTakenInTurnEvenIfOthersAreFree) {
    const Handle<GameSprite> first = &pool().pushParticle(PollenParticleSprite, {}).sprite;
    // Fills the other slots with a kind that is gone after 9 steps, while the pollen in the first
    // slot lasts for 81. After 10 steps only the pollen is left, and the next launch still takes
    // its slot because the turn has come round.
    for (int i = 1; i < ParticlesManager::particlesAmount; ++i) pool().pushParticle(ElectroParticleSprite, {});
    step(10);
    ASSERT_TRUE(first);
    pool().pushParticle(AshParticleSprite, {});
    EXPECT_FALSE(first);
}

TEST_F(ParticlesTest, APoolFullOfDewSplashesIntoItsOwnSlots) {
    for (int i = 0; i < ParticlesManager::particlesAmount; ++i) {
        // At 1 above the floor and falling by 2, every drop lands on the first step. Each splash
        // then needs slots from the pool that is full of the drops being updated.
        pool().pushParticle(DewParticleSprite, {.at = {200, FloorY - 1}, .velocity = {0, 2}});
    }
    step();
    EXPECT_TRUE(all(DewParticleSprite).empty());
    EXPECT_FALSE(all(WaterDropParticleSprite).empty());
    stepUntil([&] { return all(WaterDropParticleSprite).empty(); }, 120);
}

TEST_F(ParticlesTest, AFullPoolOutlivesWhatItFollows) {
    auto coin = std::make_unique<Entity>(*level, 50, 50, LEFT);
    auto geyser = std::make_unique<ParticleTarget>();
    for (int i = 0; i < ParticlesManager::particlesAmount; ++i) {
        // Two kinds pushed by turns overrun the pool, so it ends up full and holds both.
        pool().itemSparkles(SparkleColor::Yellow, *coin, {8, 8}, 2);
        pool().pushParticle(GeiserBubbleParticleSprite, {.at = MidAir, .speed = 1, .target = geyser.get()});
    }
    coin->xPos = 120;
    step(20);
    ASSERT_FALSE(all(GeiserBubbleParticleSprite).empty());
    coin.reset();
    geyser.reset();
    step();

    EXPECT_TRUE(all(GeiserBubbleParticleSprite).empty());
    ASSERT_FALSE(all(YellowSparkleParticleSprite).empty());
    for (const Particle* sparkle : all(YellowSparkleParticleSprite)) {
        // The coin was moved to x 120 before it went, and the offset of 8 puts the centre at (128,
        // 58). The sparkles keep circling its last place, whereas the bubbles end with their
        // target.
        EXPECT_NEAR(distance(sparkle->sprite.position(), camera().toScreen(128, 58)), 18.7, 1.5);
    }
}

TEST_F(ParticlesTest, ASparkEndsOnTheGroundOrInTheSea) {
    const auto endOf = [&](double limit) {
        Particle& spark = pool().pushParticle(FireSparkleParticleSprite, {.at = MidAir, .limit = limit});
        const Handle<GameSprite> sprite = &spark.sprite;
        double nextY = 0;
        // Keeps the height that the coming step would reach, as the spark can no longer be read
        // once that step has ended it.
        for (; sprite && spark.age < 200; step()) nextY = spark.position.y + spark.velocity.y;
        return nextY;
    };
    EXPECT_NEAR(endOf(0), FloorY + 3, 3);
    // A limit below the floor, which is at 112, lets the spark fall through it; with a limit of 0
    // the floor or the sea stops it. The tolerance allows for up to 6 of overshoot in the last
    // step.
    EXPECT_NEAR(endOf(140), 143, 3);
    Utils.SEA_LEVEL = 70;
    EXPECT_NEAR(endOf(0), 73, 3);
}

TEST_F(ParticlesTest, ALavaBubbleThrowsTwoSparksOnce) {
    Utils.SEA_LEVEL = 60;
    ParticlesManager& top = *level->topParticlesManager;
    stepsLeftTo(top.pushParticle(LavaSurfaceBubbleParticleSprite, {.at = {200, 60}}));

    const auto sparks = particlesOf(top, FireSparkleParticleSprite);
    // Exactly two, so the bubble threw once, with one spark to each side.
    ASSERT_EQ(sparks.size(), 2u);
    EXPECT_LT(sparks[0]->position.x, 196);
    EXPECT_GT(sparks[1]->position.x, 204);
}

TEST_F(ParticlesTest, AGlintSoundsTwiceAndTheRewardOnce) {
    stepsLeftTo(pool().pushParticle(GlimpseParticleSprite, {}));
    EXPECT_EQ(timesPlayed("eye_blink"), 2);

    Particle& reward = level->topParticlesManager->pushParticle(FiftyCoinsParticleSprite, {});
    EXPECT_EQ(reward.sprite.parent(), Utils.gameMovie);
    stepsLeftTo(reward);
    EXPECT_EQ(timesPlayed("item_appear"), 1);
}

TEST_F(ParticlesTest, AHitMarkLiesOnTheRimOrAtTheCentre) {
    const Point centre = hero().centre();
    pool().hurtImpactParticle(hero(), centre + Point{100, 0});
    // A hit from the centre itself has no direction, so the mark stays there instead of moving 8
    // out to the rim.
    pool().hurtImpactParticle(hero(), centre);
    const auto marks = all(HurtImpactParticleSprite);
    EXPECT_EQ(marks.at(0)->position, centre + (Point{8, 0}));
    EXPECT_EQ(marks.at(1)->position, centre);
}

TEST_F(ParticlesTest, AWallJumpPuffFindsTheWallOrTheEdgeOfTheGrid) {
    start(TestLayout({"..........", "..C...#...", "##########"}));
    // The direction is the one jumped in, so the wall is sought on the opposite side. Jumping left
    // from x 70 finds the block in column 6, at x 96; jumping right finds none and stops at the
    // grid's edge, x 0.
    pool().createWallJumpParticle({70, 24}, LEFT);
    pool().createWallJumpParticle({70, 24}, RIGHT);
    const auto puffs = all(WallJumpParticleSprite);
    EXPECT_EQ(puffs.at(0)->position.x, 96);
    EXPECT_EQ(puffs.at(0)->sprite.scaleX, -1);
    EXPECT_EQ(puffs.at(1)->position.x, 0);
}

TEST_F(ParticlesTest, BricksThrowAlongAlternateDiagonalsAndAtOnceOnlyForTheBigCat) {
    pool().createSmallBrickExplosion(MidAir);
    pool().createSmallBrickExplosion(MidAir, true);
    const auto debris = all(ImpactParticleSprite);
    // The product is positive when both parts of the velocity have the same sign, and negative on
    // the other diagonal.
    EXPECT_GT(debris.at(0)->velocity.x * debris[0]->velocity.y, 0);
    EXPECT_LT(debris.at(1)->velocity.x * debris[1]->velocity.y, 0);

    step();
    EXPECT_NE(debris[1]->position, MidAir);
    // The 1 is the step taken above. The delayed piece shows on step 10, still at its start, and
    // moves 4.2 on the next.
    EXPECT_EQ(1 + stepUntil([&] { return debris[0]->sprite.visible; }), 10);
    EXPECT_EQ(debris[0]->position, MidAir);
    step();
    EXPECT_NEAR(distance(debris[0]->position, MidAir), 6 * 0.7, 1e-9);
}

}  // namespace
