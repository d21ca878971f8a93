/*
 * Runs goats, snowmen, dark slimes, spiders and wasps through their state machines on small
 * layouts, and compares positions, speeds and frame counts at each change of state. Ground walkers
 * use an island with a gap and a wall, or flat ground, with or without a path; spiders and wasps
 * start in the air. The waits build on each other, since each one continues from the frame where
 * the last one stopped. A closing table checks the knock-out and the energy for all five kinds.
 */
#include "support/enemy_test.hpp"

namespace {

constexpr double HeroY = 6 * TileSize;

/// An island with a wall at its right end, whose middle holds the enemy.
TestLayout island(const char* symbol, const char* name = "") {
    // The gap covers x 160 to 192 and the wall begins at 320, so a creature of width 16 can stand
    // on the right part from 192 to 304.
    return TestLayout(R"(
        ..............................
        ..............................
        ..............................
        ..............................
        ..............................
        ....................#.........
        ...C............x...#.........
        ##########..##################)")
        .where('x', {symbol, name, 8, 0});
}

// The path covers x 224 to 288, inside the island's right part, so a walker turns on it before it
// meets the gap or the wall.
TestLayout withPath(TestLayout layout) {
    return layout.add({"HorPathScript", "", 224, 96, 64, 16});
}

TestLayout inTheAir(const char* symbol, const char* name) {
    return TestLayout::flat().add({symbol, name, 264, 32});
}

using MountainGoat = EnemyTest;

TEST_F(MountainGoat, BuildsUpSpeedAndLeapsAGap) {
    start(island("GoatScript1", "goat_0"));
    step(16);
    EXPECT_NEAR(enemy().xVel, -0.2, 1e-9);
    stepUntilEnemy("IS_JUMPING_STATE");
    EXPECT_EQ(enemy().xVel, -2);
    stepUntilEnemy("IS_WALKING_STATE");
    // Column 10 is where the gap begins, so the goat has come down on the far side of it.
    EXPECT_LT(enemy().xPos, 10 * TileSize);
    EXPECT_EQ(enemy().yPos, enemy().originalYPos);
}

TEST_F(MountainGoat, SkidsRoundAtThePathsEndAndStartsSlowlyAgain) {
    start(TestLayout::flat().add({"GoatScript1", "goat_0", 264, 96}).add({"HorPathScript", "", 192, 96, 96, 16}));
    stepUntilEnemy("IS_BRAKING_STATE");
    EXPECT_NEAR(stepUntilEnemy("IS_WALKING_STATE"), 20, 1);
    step();
    // One step after the skid the speed is small again and its sign has flipped.
    EXPECT_NEAR(enemy().xVel, 0.2, 1e-9);
}

TEST_F(MountainGoat, TheAmbusherWaitsForTheCatASlightHitOrAReset) {
    // The alarms look up `enemy()` only when they run, so each one acts on the goat of the level
    // that the loop has just started.
    const std::function<void()> alarms[] = {
        [&] { placeHero(2016, HeroY); },
        [&] { shoot(enemy(), BulletKind::Bubble); },
        [&] { enemy().reset(); },
    };
    for (const auto& alarm : alarms) {
        start(TestLayout::flat(140).add({"GoatScript1", "goat_1", 200, 96}));
        step(60);
        EXPECT_TRUE(enemy().isIn(EnemyState::Standing));
        alarm();
        stepUntilEnemy("IS_WALKING_STATE", 2);
    }
}

using Snowman = EnemyTest;

TEST_F(Snowman, TurnsAtDropsAndWallsOrAtTheEndsOfItsPath) {
    const struct {
        TestLayout layout;
        double left;
        double right;
    } cases[] = {{island("SnowmanScript1"), 192, 304}, {withPath(island("SnowmanScript1")), 224, 272}};
    for (const auto& each : cases) {
        start(each.layout);
        // The creature faces left at first, so the left end comes first.
        for (const double end : {each.left, each.right}) {
            stepUntilEnemy("IS_TURNING_STATE");
            EXPECT_NEAR(enemy().xPos, end, 1);
            // The wait for the walk lets the turn finish; otherwise the next wait would find the
            // same turn again.
            stepUntilEnemy("IS_WALKING_STATE");
        }
    }
}

using DarkSlime = EnemyTest;

TEST_F(DarkSlime, CrossesItsPathAsAPuddleThatOnlyShotsCanReach) {
    start(withPath(island("DarkSlimeScript1")));
    EXPECT_EQ(stepUntilEnemy("IS_SUBMERGING_STATE"), 31);
    stepUntilEnemy("IS_WALKING_STATE");
    touch(enemy());
    EXPECT_FALSE(hero().stunHandler.isStunned());
    // The cat stands well short of the path, which starts at 224, for the rest of the crossing.
    placeHero(48, HeroY);
    shoot(enemy());
    EXPECT_EQ(enemy().energy, 1);

    stepUntilEnemy("IS_TURNING_STATE");
    EXPECT_EQ(enemy().xPos, 224);
    // The puddle surfaces to turn and goes under again six frames later, then stands at the other
    // end: 224 + 64 - 16 = 272.
    EXPECT_EQ(stepUntilEnemy("IS_SUBMERGING_STATE"), 5 + 1);
    stepUntilEnemy("IS_STANDING_STATE");
    EXPECT_EQ(enemy().xPos, 272);
}

using Spider = EnemyTest;

TEST_F(Spider, DropsItsRangeAndClimbsBack) {
    // The first number in the name is the range in tiles. With 3 the drop takes about 45 frames
    // and ends 48 - 8 = 40 below the anchor; with 0 it ends 8 above it.
    for (const int range : {3, 0}) {
        start(inTheAir("SpiderScript1", range == 0 ? "spider_0_1" : "spider_3_1"));
        const double anchor = enemy().yPos;
        EXPECT_EQ(stepUntilEnemy("IS_GOING_DOWN_STATE"), 60);
        EXPECT_NEAR(stepUntilEnemy("IS_STANDING_DOWN_STATE"), range * 15, 1);
        EXPECT_EQ(enemy().yPos, anchor + range * TileSize - 8);
        stepUntilEnemy("IS_STANDING_UP_STATE");
        EXPECT_EQ(enemy().yPos, anchor);
    }
}

TEST_F(Spider, TheLateOneSitsOutHalfARound) {
    start(inTheAir("SpiderScript1", "spider_3_0"));
    // It first sits out one wait of 60 and a drop of 45, and then has its own wait of 60.
    EXPECT_NEAR(stepUntilEnemy("IS_GOING_DOWN_STATE"), 60 + 45 + 60, 1);
}

TEST_F(Spider, ItsWebBlinksWithItAndIsBackAfterAReset) {
    start(inTheAir("SpiderScript1", "spider_3_1"));
    const int withWeb = shownOnTop();
    enemy().hit();
    stepUntil([&] { return !enemy().sprite->visible; });
    // Two things go dark together, the spider and its web.
    EXPECT_EQ(shownOnTop(), withWeb - 2);
    enemy().reset();
    EXPECT_EQ(shownOnTop(), withWeb);
}

using Wasp = EnemyTest;

TEST_F(Wasp, HoversDivesAtWhereTheCatWasAndReturns) {
    start(inTheAir("WaspScript1", "wasp_2"));
    const Point home = enemy().position();
    stepUntilEnemy("IS_TURNING_STATE");
    EXPECT_NEAR(enemy().xPos, home.x - 32, 3);

    // The wasp has just turned at its left end, so a cat to the right of its home is in front of
    // it.
    placeHero(home.x + 30, HeroY);
    stepUntilEnemy("IS_WAITING_STATE");
    EXPECT_EQ(stepUntilEnemy("IS_ATTACKING_STATE"), 20);
    // The aim is taken as the dive begins and the cat then leaves, so a dive that followed the cat
    // would miss this point.
    const Point aim = hero().position();
    placeHero(48, HeroY);
    stepUntilEnemy("IS_POST_ATTACK_STATE");
    EXPECT_LT(distance(enemy().position(), aim), 1);
    EXPECT_EQ(stepUntilEnemy("IS_FLYING_STATE"), 20 + 18);
    EXPECT_LT(distance(enemy().position(), home), 1);
}

TEST_F(Wasp, StallsWhileTheCatStaysBehindIt) {
    start(inTheAir("WaspScript1", "wasp_4"));
    placeHero(enemy().xPos - 66, HeroY);
    stepUntilEnemy("IS_WAITING_STATE");
    // This is one frame short of the wait of 20, after which a cat in front would be attacked.
    step(19);
    placeHero(enemy().xPos + 40, HeroY);
    step(60);
    EXPECT_EQ(enemy().stateMachine.currentState().name(), "IS_WAITING_STATE");
    placeHero(enemy().xPos - 40, HeroY);
    // The wait has long run out behind the cat's back, so a single frame with the cat in front is
    // enough.
    EXPECT_EQ(stepUntilEnemy("IS_ATTACKING_STATE"), 1);
}

using MountainAndJungleEnemies = EnemyTest;

// A touch knocks out even those with an energy of 2. The goat, the spider and the wasp have one
// more after a reset than at the start.
TEST_F(MountainAndJungleEnemies, AreKnockedOutByATouchAndSomeComeBackTougher) {
    const struct {
        const char* symbol;
        double energy;
        double energyAfterReset;
    } kinds[] = {
        {"GoatScript1", 1, 2},   {"SnowmanScript1", 1, 1}, {"DarkSlimeScript1", 2, 2},
        {"SpiderScript1", 1, 2}, {"WaspScript1", 2, 3},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.symbol);
        const TestLayout layout = TestLayout::flat().add({kind.symbol, "", 264, 96});
        start(layout);
        EXPECT_EQ(enemy().energy, kind.energy);
        expectKnockOutAndReset(layout);
        EXPECT_EQ(enemy().energy, kind.energyAfterReset);
        EXPECT_FALSE(enemy().isIn(EnemyState::Hit));
    }
}

}  // namespace
