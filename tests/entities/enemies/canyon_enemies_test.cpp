/*
 * Sets one canyon enemy at a time in a small hall and moves the cat about to provoke it. Placing
 * the cat near or far, touching, shooting and head pounds are the inputs; the enemy's state name,
 * position and energy are the results. Many of the checks are step counts, so an extra step
 * between two calls can make them fail. Each start builds the level anew from a layout.
 */
#include "support/enemy_test.hpp"
#include "support/particles.hpp"
#include "utils.hpp"

namespace {

constexpr double FloorY = 8 * TileSize;

/// A hall with the cat far to the left of whatever stands in the cell `x`, or hangs in the cell `h`.
TestLayout hall() {
    // The ground is the ninth row, so its top is at 8 * 16 = 128, the same as FloorY. Both markers
    // are in column 14, which begins at x = 224.
    return TestLayout(R"(
        ..............................
        ..............................
        ..............h...............
        ..............................
        ..............................
        ..............................
        ..............................
        ...C..........x...............
        ##############################)");
}

TestLayout hallWith(const char* symbol) {
    // The offset of 8 puts the enemy in the middle of its cell, at x = 232.
    return hall().where('x', {symbol, "", 8, 0});
}

class Bat : public EnemyTest {
protected:
    static TestLayout cave() { return hall().where('h', {"BatScript1", "", 8, 0}); }
};

TEST_F(Bat, WakesForACatBelowChasesItAndGoesBackToSleep) {
    start(cave());
    const Point home = enemy().position();
    step(100);
    // The cat is too far off to be noticed, so 100 steps change nothing.
    EXPECT_EQ(enemy().stateMachine.currentState().name(), "IS_SLEEPING_STATE");

    placeHero(home.x - 60, FloorY - 16);
    EXPECT_EQ(stepUntilEnemy("IS_WAKING_UP_STATE"), 1);
    // The cat is sent to the far left, out of the bat's range: the bat turns back about 192 from
    // home and never gets that far.
    placeHero(0, FloorY - 16);
    double furthest = 0;
    stepUntil([&] {
        furthest = std::max(furthest, distance(enemy().position(), home));
        return enemy().stateMachine.currentState().name() == "IS_SLEEPING_STATE";
    });
    EXPECT_NEAR(furthest, 192, 10);
    // It must come back to the very spot, not just near it, or it would drift with each chase.
    EXPECT_EQ(enemy().position(), home);
}

TEST_F(Bat, AHeadPoundWakesItAndAResetOnItsWayHomeLeavesItSound) {
    start(cave());
    level->headPound();
    stepUntilEnemy("IS_FLYING_STATE", 70);
    Utils.SEA_LEVEL = 80;
    stepUntil([&] { return enemy().yPos >= 72; });
    // The bat is caught in mid-flight, so the reset has to put back its place as well as its
    // state.
    step(2);
    enemy().reset();
    stepUntilEnemy("IS_SLEEPING_STATE", 30);
    EXPECT_EQ(enemy().xPos, enemy().originalXPos);
}

TEST_F(Bat, IsKnockedOutByATouch) {
    expectKnockOutAndReset(cave());
}

using CanyonMole = EnemyTest;

TEST_F(CanyonMole, DucksOutOfReachAndPeeksBeforeItWatchesAgain) {
    start(hallWith("CanyonMoleScript1"));
    placeHero(enemy().xPos - 60, FloorY - 16);
    // At 60 to the left the cat is in sight at once, so the fright takes a single step.
    EXPECT_EQ(stepUntilEnemy("IS_SCARED_STATE"), 1);
    stepUntilEnemy("IS_HIDDEN_STATE");
    EXPECT_EQ(timesPlayed("mole"), 1);

    // Underground, the mole can be neither touched nor shot: the cat is not stunned and the mole
    // keeps its energy.
    touch(enemy());
    shoot(enemy());
    EXPECT_FALSE(hero().stunHandler.isStunned());
    EXPECT_FALSE(enemy().isTargetable());
    EXPECT_EQ(enemy().energy, 1);

    // The cat leaves before the mole comes up, so it can finish its peek and go back to its watch.
    placeHero(48, FloorY - 16);
    EXPECT_EQ(stepUntilEnemy("IS_UNHIDING_STATE"), 300 - 2);
    stepUntilEnemy("IS_PEEKING_STATE");
    EXPECT_EQ(stepUntilEnemy("IS_STANDING_STATE"), 150);
    EXPECT_EQ(enemy().DIRECTION, LEFT);
}

TEST_F(CanyonMole, SeesOnlyAlongItsOwnSurface) {
    const struct {
        const char* symbol;
        Point toHero;
        bool behindWall;
        // For the first kind, 60 to the left is in sight, while 60 to the right and 90 to the left
        // are not. The third looks down and the fourth up, each within a narrow strip: -8 across
        // is seen by the fourth, 12 is not.
        bool sees;
    } cases[] = {
        {"CanyonMoleScript1", {-60, 0}, false, true},   {"CanyonMoleScript1", {-60, 0}, true, false},
        {"CanyonMoleScript1", {60, 0}, false, false},   {"CanyonMoleScript1", {-90, 0}, false, false},
        {"CanyonMoleScript2", {-60, 0}, true, true},    {"CanyonMoleScript3", {-8, 30}, false, true},
        {"CanyonMoleScript3", {-8, -40}, false, false}, {"CanyonMoleScript4", {-8, -40}, false, true},
        {"CanyonMoleScript4", {12, -40}, false, false},
    };
    for (const auto& each : cases) {
        // Names the row of the table in a failure message.
        SCOPED_TRACE(&each - cases);
        TestLayout layout = hall().add({each.symbol, "", 232, 64});
        // The block covers x = 192 to 208, between the mole at 232 and a cat 60 to its left. It
        // hides the cat from the first kind but not from the second.
        if (each.behindWall) layout.add({"CollisionArea", "", 192, 64, 16, 16});
        start(layout);
        placeHero(enemy().xPos + each.toHero.x, enemy().yPos + each.toHero.y);
        step();
        // One step is enough, as a mole that sees the cat gives off a glimpse particle right away.
        EXPECT_EQ(particlesOf(*level->particlesManager, GlimpseParticleSprite).size(), each.sees ? 1u : 0u);
    }
}

TEST_F(CanyonMole, LeavesAnEmptyHoleUntilItIsReset) {
    start(hallWith("CanyonMoleScript1"));
    shoot(enemy(), BulletKind::Bubble);
    stepUntil([&] { return !enemy().sprite->visible; });
    // The mole is out of view at this point, but touching it still stuns the cat.
    touch(enemy());
    EXPECT_TRUE(hero().stunHandler.isStunned());
    stepUntilEnemy("IS_MISSING_STATE");
    EXPECT_TRUE(enemy().sprite->visible);
    // The sprite comes back into view with the second picture of its clip.
    EXPECT_EQ(enemy().shownClip().currentFrame(), 1);

    enemy().reset();
    EXPECT_TRUE(enemy().isIn(EnemyState::Standing));
}

using WalkingMole = EnemyTest;

TEST_F(WalkingMole, KeepsToItsPathUntilItSeesTheCatAndThenRunsFromWallToWall) {
    start(hallWith("CanyonWalkingMoleScript1").add({"HorPathScript", "", 208, 112, 48, 16}));
    stepUntilEnemy("IS_TURNING_STATE");
    // The path runs from x = 208 to 256, and the mole turns at its left end.
    EXPECT_NEAR(enemy().xPos, 208, 0.5);
    stepUntilEnemy("IS_WALKING_STATE");

    placeHero(enemy().xPos + 60, FloorY - 16);
    stepUntilEnemy("IS_RUNNING_STATE", 20);
    // Moving the cat further off does not calm the mole: it keeps running left at a speed of 2.
    placeHero(400, FloorY - 16);
    step();
    EXPECT_EQ(enemy().xVel, -2);
    stepUntil([&] { return enemy().DIRECTION == RIGHT; });
    // The run goes well beyond the path's end at 208, up to the edge of the hall, where the mole
    // turns and runs on.
    EXPECT_LT(enemy().xPos, 16);
    EXPECT_EQ(enemy().stateMachine.currentState().name(), "IS_RUNNING_STATE");
}

TEST_F(WalkingMole, IsScaredByABubbleAndKnockedOutByATouch) {
    start(hallWith("CanyonWalkingMoleScript1"));
    // A bubble does not knock this mole out but sets it running.
    shoot(enemy(), BulletKind::Bubble);
    stepUntilEnemy("IS_RUNNING_STATE", 20);
    expectKnockOutAndReset(hallWith("CanyonWalkingMoleScript1"));
}

using Skull = EnemyTest;

TEST_F(Skull, IsHarmlessUntilItHasRattledItselfAwake) {
    start(hallWith("SkullScript1"));
    step(10);
    EXPECT_FALSE(enemy().isTargetable());
    touch(enemy());
    // The touch comes before the skull is awake, so it neither stuns the cat nor moves the skull.
    EXPECT_NEAR(stepUntilEnemy("IS_WAKING_UP_STATE"), 39, 6);
    EXPECT_EQ(enemy().xPos, enemy().originalXPos);
    EXPECT_FALSE(hero().stunHandler.isStunned());

    // The cat has not been moved away, so the contact counts as soon as the skull is awake: it is
    // hit and the cat is stunned.
    stepUntilEnemy("IS_HIT_STATE", 30);
    EXPECT_TRUE(hero().stunHandler.isStunned());
    stepUntil([&] { return !enemy().sprite->visible; });
    enemy().reset();
    EXPECT_TRUE(enemy().sprite->visible);
    EXPECT_EQ(enemy().energy, 2);
}

TEST_F(Skull, SetsOffTowardTheCatHopsAStepAndTurnsAtAWall) {
    start(TestLayout(R"(
        ....................
        ....................
        ..............##....
        ..............##....
        ...C....x...####....
        ####################)")
              .where('x', {"SkullScript1", "", 8, 0}));
    placeHero(enemy().xPos + 40, 64);
    stepUntilEnemy("IS_WALKING_STATE");
    // The skull chose its direction when it set off, so a cat that is now behind it does not turn
    // it round.
    placeHero(16, 64);
    EXPECT_EQ(enemy().DIRECTION, RIGHT);
    stepUntilEnemy("IS_TURNING_STATE");
    EXPECT_NEAR(enemy().getAABBPhysics().right(), 14 * TileSize, 1);
    // The step's top is at 4 * 16 = 64. A lower edge no deeper than that shows that the skull
    // hopped up before the wall at 224 turned it.
    EXPECT_LE(enemy().getAABBPhysics().bottom(), 4 * TileSize + 1);
}

class Boulder : public EnemyTest {
protected:
    static TestLayout hill() {
        return TestLayout(R"(
            ..........................
            ..........................
            ..........................
            ................/#####....
            .........x...../######....
            ...C........../#######....
            ##########################)")
            .where('x', {.symbolClass = "BoulderScript1", .x = 8, .y = 8, .a = -1})
            .add({"HorPathScript", "", 128, 64, 160, 32});
    }
};

TEST_F(Boulder, WalksUpCurlsAndBouncesDownOutOfHarmsWay) {
    start(hill());
    stepUntilEnemy("IS_TRANSFORM_START_STATE");
    EXPECT_EQ(enemy().DIRECTION, LEFT);
    // Each bounce goes off faster than the one before, until the speed stays at 3. Waiting for the
    // impact first makes sure that a new bounce is read each time.
    for (const double launch : {-1, -2, -3, -3}) {
        stepUntilEnemy("IS_IMPACT_STATE");
        stepUntilEnemy("IS_ROLLING_STATE");
        EXPECT_EQ(enemy().yVel, launch);
    }
    shoot(enemy());
    EXPECT_EQ(enemy().energy, 1);
    EXPECT_FALSE(enemy().isTargetable());

    stepUntilEnemy("IS_TRANSFORM_END_STATE");
    // It uncurls at or beyond the left end of its path.
    EXPECT_LE(enemy().xPos, 128);
    stepUntilEnemy("IS_TURNING_STATE");
    step(30);
    EXPECT_TRUE(enemy().isIn(EnemyState::Walking)) << "it does not curl up at the bottom";
}

TEST_F(Boulder, ATouchKnocksItOutOnlyWhileItIsUncurled) {
    expectKnockOutAndReset(hill());
    start(hill());
    stepUntilEnemy("IS_ROLLING_STATE");
    touch(enemy());
    // While it rolls, the touch goes one way: the cat is stunned and the boulder is not hit.
    EXPECT_TRUE(hero().stunHandler.isStunned());
    EXPECT_FALSE(enemy().isIn(EnemyState::Hit));
}

}  // namespace
