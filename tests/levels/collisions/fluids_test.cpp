/*
 * Drives a small level frame by frame to check seas, streams and an updraft as the cat meets them.
 * The sea tests build a tile map with one sea marker, then either step the whole level or update
 * just the liquid, and read back particles, hero flags or screen pixels. The stream and updraft
 * tests bypass level stepping for their force checks: they zero the cat's speed, run one collision
 * check and take the resulting speed as the push. Currents remember how long the cat has been
 * inside, so the order of these calls is part of each test.
 */
#include "display/image.hpp"
#include "entities/particles/particles_manager.hpp"
#include "levels/collisions/fluids/current_collision.hpp"
#include "levels/collisions/fluids/liquid_collision.hpp"
#include "support/particles.hpp"
#include "support/placed_object_test.hpp"

namespace {

class FluidsTest : public PlacedObjectTest {
protected:
    /// The cat starts on a ledge at the left, over a sea at y 160.
    void startAbove(const std::string& sea) {
        // Tiles are 16 pixels, so the ledge in row 7 has its top at y 112 and ends at x 96, and
        // the sea bed in row 13 starts at y 208, leaving 48 pixels of depth below the line at 160.
        std::vector<std::string> rows(14, std::string(80, '.'));
        rows[6][3] = 'C';
        rows[7].replace(0, 6, "######");
        rows[13].assign(80, '#');
        start(TestLayout(rows).add({sea, "", 500, 160}));
    }

    /// What the current alone adds to the velocity of a cat at rest, in one frame.
    Point pushOf(Collision& current) {
        // Velocity is cleared first so that what remains afterwards is the push alone. Each call
        // also counts as one frame in the current for collisions that build up over time.
        hero().xVel = hero().yVel = 0;
        current.checkEntitiesCollision();
        return {hero().xVel, hero().yVel};
    }
};

TEST_F(FluidsTest, TheCatSplashesIntoTheSeaAndSwimsOutAgain) {
    startAbove("WaterCollisionScript1");
    EXPECT_EQ(Utils.SEA_LEVEL, 160);
    hold(RIGHT);
    stepUntil([&] { return hero().IS_IN_WATER; });
    release(RIGHT);
    EXPECT_GT(hero().centre().y, 164);
    EXPECT_EQ(particlesOf(*level->particlesManager, SplashParticleSprite).size(), 1u);
    step(10);
    screenshot("water");

    // At most 20 strokes of up to 12 frames each. Both loops end as soon as the cat is out, so it
    // is the expectation after them that reports a cat that never surfaced.
    for (int stroke = 0; stroke < 20 && hero().IS_IN_WATER; ++stroke) {
        tap(RIGHT);
        for (int frame = 0; frame < 12 && hero().IS_IN_WATER; ++frame) step();
    }
    EXPECT_FALSE(hero().IS_IN_WATER);
    EXPECT_FALSE(isHurt());
}

TEST_F(FluidsTest, LavaStunsTheCatAndThenEndsIt) {
    startAbove("LavaCollisionScript1");
    EXPECT_TRUE(Utils.IS_LAVA);
    hold(RIGHT);
    stepUntilHurt();
    release(RIGHT);
    EXPECT_TRUE(hero().IS_IN_WATER);
    step(10);
    screenshot("lava");
    // The 10 frames stepped for the screenshot belong to the delay as well, so they are added
    // back: a return of 35 would just meet the minimum of 45.
    EXPECT_GE(10 + stepUntil(HeroState::GameOver, 200), 45);
}

TEST_F(FluidsTest, TheSurfaceSpansTheViewWhateverTheViewAndTheSwayDo) {
    for (const std::string sea : {"WaterCollisionScript1", "LavaCollisionScript1"}) {
        startAbove(sea);
        // The view jumps far right, part of the way back, and finally to where it began, so a
        // surface that only followed the camera one way would show a gap.
        for (const double x : {48, 900, 333, 48}) {
            placeHero(x, 96);
            // Just the liquid is updated. Beyond x 96 there is no ledge under y 96, and a full
            // level step would let the cat fall and move the camera.
            for (int frame = 0; frame < 100; ++frame) the<LiquidCollision>().update();
            level->updateScreenPositions();
            // The waves stand just above the line, where there is no fill.
            const int row = truncToInt(camera().toScreen(0, 159).y);
            for (const int column : {0, Utils.WIDTH - 1}) {
                // The pixel on the surface row must differ from the background 12 pixels higher,
                // in the first and the last column of the screen.
                EXPECT_NE(colorAt(column, row), colorAt(column, row - 12)) << sea << " at " << x;
            }
        }
    }
}

TEST_F(FluidsTest, TheSurfaceStopsAtRockThatStandsInTheSea) {
    for (const std::string sea : {"WaterCollisionScript1", "LavaCollisionScript1"}) {
        // A pillar two tiles wide rises through the surface at x 160; the markers lie behind the line, in it and in the sea.
        std::vector<std::string> rows(14, std::string(80, '.'));
        rows[6][3] = 'C';
        rows[7].replace(0, 6, "######");
        for (int row = 8; row < 14; ++row) rows[row].replace(10, 2, "##");
        rows[13].assign(80, '#');
        start(TestLayout(rows).add({sea, "", 500, 160}));

        constexpr Color Green{0x00ff00};
        Quad inRock(4, 4, Green);
        Quad inSea(4, 4, Green);
        Utils.world->addChild(inRock);
        Utils.world->addChild(inSea);
        // Eight samples, 25 frames apart, catch different phases of the moving surface.
        for (int frame = 0; frame < 200; frame += 25) {
            GameTest::step(25, [&] { the<LiquidCollision>().update(); });
            // The pillar covers x 160 to 192, so the marker at 174 to 178 lies wholly in rock,
            // while the one at 120 is in open sea. Reading 2 pixels in hits the middle of each 4
            // pixel square: green means nothing was drawn over it.
            inRock.setPosition(camera().toScreen(174, 160));
            inSea.setPosition(camera().toScreen(120, 160));
            level->updateScreenPositions();
            EXPECT_EQ(colorAt(truncToInt(inRock.x) + 2, truncToInt(inRock.y) + 2), Green) << sea << " frame " << frame;
            EXPECT_NE(colorAt(truncToInt(inSea.x) + 2, truncToInt(inSea.y) + 2), Green) << sea << " frame " << frame;
        }
    }
}

TEST_F(FluidsTest, LavaBubblesBurstOnlyWhereTheLavaIsOpen) {
    // Rock covers the surface line but for a moat from x 160 to 288.
    std::vector<std::string> rows(14, std::string(80, '.'));
    rows[6][3] = 'C';
    rows[7].replace(0, 10, std::string(10, '#'));
    for (int row = 8; row < 14; ++row) rows[row].assign(80, '#');
    // Clears columns 10 to 17 in rows 8 to 12, which is x 160 to 288, and leaves row 13 as the
    // bed.
    for (int row = 8; row < 13; ++row) rows[row].replace(10, 8, "........");
    start(TestLayout(rows).add({"LavaCollisionScript1", "", 500, 160}));

    int burst = 0;
    // One minute of frames. Bubbles are inspected before their manager updates, so a new one is
    // seen where it was spawned. A bubble that lives several frames is counted in each, so the
    // total only shows that some appeared.
    GameTest::step(60 * FramesPerSecond, [&] {
        the<LiquidCollision>().update();
        for (const Particle* bubble : particlesOf(*level->topParticlesManager, LavaSurfaceBubbleParticleSprite)) {
            EXPECT_GE(bubble->position.x, 160);
            EXPECT_LT(bubble->position.x, 288);
            ++burst;
        }
        level->topParticlesManager->update();
    });
    EXPECT_GT(burst, 0) << "the moat still bubbles";
}

TEST_F(FluidsTest, LavaKeepsCoveringNewPicturesButNotTheOneItStaysBehind) {
    startAbove("LavaCollisionScript1");
    constexpr Color Green{0x00ff00};
    Quad spark(8, 8, Green);
    Quad boss(8, 8, Green);
    spark.setPosition(camera().toScreen(100, 180));
    boss.setPosition(camera().toScreen(200, 180));
    Utils.topWorld->addChild(spark);
    Utils.topWorld->addChild(boss);
    // Both squares join the same container after the level has started, and this call is the one
    // difference between them, so it alone accounts for the two opposite colours expected below.
    the<LavaCollision>().stayBehind(boss);

    level->topParticlesManager->pushParticle(LavaSurfaceBubbleParticleSprite, {.at = {300, 160}});
    GameTest::step(FramesPerSecond, [&] { level->topParticlesManager->update(); });
    EXPECT_NE(colorAt(truncToInt(spark.x), truncToInt(spark.y)), Green);
    EXPECT_EQ(colorAt(truncToInt(boss.x), truncToInt(boss.y)), Green);
}

TEST_F(FluidsTest, StreamsPushHarderAndHarderUntilTheCatLeaves) {
    // A -1 mirrors the symbol about its origin: the second stream starts at x 160 and still covers
    // 32 to 160, where the cat at x 48 stands. The expected push then points the other way.
    const struct {
        LayoutSymbol stream;
        int levelNumber;
        Point firstPush;
        Point fullPush;
    } cases[] = {
        {{"WaterStreamCollisionScript1", "", 32, 144, 128, 64}, 31, {-0.002, 0}, {-1, 0}},
        {{"WaterStreamCollisionScript1", "", 160, 144, 128, 64, -1}, 1, {0.002, 0}, {1, 0}},
        {{"WaterVerticalStreamCollisionScript1", "", 32, 144, 128, 64}, 31, {0, -0.016}, {0, -0.8}},
        {{"WaterVerticalStreamCollisionScript1", "", 32, 208, 128, 64, 1, 0, 0, -1}, 1, {0, 0.0016}, {0, 0.8}},
    };
    for (const auto& [symbol, levelNumber, firstPush, fullPush] : cases) {
        Utils.CurrentLevel = levelNumber;
        startWith({symbol});
        Collision& stream = the<WaterStreamCollision>();
        // At a steady 0.002 a frame it takes 500 frames to reach 1, so 600 calls leave even the
        // slow streams at full strength.
        for (int frame = 0; frame < 600; ++frame) pushOf(stream);
        EXPECT_NEAR(distance(pushOf(stream), fullPush), 0, 1e-9);
        // The stream ends at x 160, so this check runs with the cat outside. It must give no push
        // and also drop the build-up, which the return to x 48 proves by getting the first push
        // again.
        placeHero(200, OnFloor);
        EXPECT_EQ(pushOf(stream), Point{});
        placeHero(48, OnFloor);
        EXPECT_NEAR(distance(pushOf(stream), firstPush), 0, 1e-9);

        startWith({symbol}, Cat::Water);
        step(60);
        EXPECT_EQ(hero().position(), (Point{48, OnFloor}));
        const auto bubbles = particlesOf(*level->particlesManager, StreamBubbleParticleSprite);
        ASSERT_FALSE(bubbles.empty());
        const Point velocity = bubbles.back()->velocity;
        // A positive dot product means the bubble moves with the push: for a push of (-1, 0), a
        // velocity x of -0.5 gives 0.5.
        EXPECT_GT(velocity.x * fullPush.x + velocity.y * fullPush.y, 0) << "the bubbles show the way it runs";
    }
}

TEST_F(FluidsTest, AnUpdraftLiftsByWhereTheCatIsAndWhereItHasBeen) {
    startWith({{"AirCollisionScript1", "air_5", 128, 48, 64, 160}});
    Collision& updraft = the<AirCollision>();
    // Takes the cat's middle, hence the 8 for half its width, and flips the sign so that a lift is
    // positive. It holds state: each call is a frame in the updraft, so the calls below can't be
    // reordered.
    const auto liftAt = [&](double middleX, double y) {
        placeHero(middleX - 8, y);
        return -pushOf(updraft).y;
    };
    EXPECT_EQ(liftAt(160, 100), 0) << "the frame of entering";
    EXPECT_DOUBLE_EQ(liftAt(160, 100), 0.3);
    // The cat spans 116 to 132 here and still touches the updraft at 128, but its middle is
    // outside, so it is pressed down instead of lifted.
    EXPECT_LT(liftAt(124, 100), 0);
    EXPECT_DOUBLE_EQ(liftAt(160, 144), 0.4);
    // The same spot gave 0.3 before the cat had been down at y 144, so the stronger lift is kept
    // on the way up.
    EXPECT_DOUBLE_EQ(liftAt(160, 100), 0.4);
    liftAt(100, 100);
    EXPECT_FALSE(hero().IS_IN_AIR);

    placeHero(152, OnFloor);
    stepUntil([&] { return hero().yPos < 80; }, 200);
    screenshot("updraft");
    // The cat is still inside, so switching the updraft off has to clear the flag itself; no later
    // frame of leaving would do it.
    updraft.deactivate();
    EXPECT_FALSE(hero().IS_IN_AIR);
}

}  // namespace
