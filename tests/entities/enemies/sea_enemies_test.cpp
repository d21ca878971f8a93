/*
 * Checks the swimmers, the squid, the urchins and the floating monkey, mostly against a path from
 * 128 to 256. `rangeOfEnemy` steps the level and gives the box of positions passed through, so
 * arcs and glides are compared as widths, tops and bottoms. The jumper tests share `isLuredBy`,
 * which offers a cat for one frame and tells whether the dive began. Values in `Utils` such as the
 * level number are set before the start when the creature has to find them there.
 */
#include "support/enemy_test.hpp"
#include "utils.hpp"

namespace {

constexpr double SwimLine = 131;
constexpr double Floor = 11 * TileSize;

/// A creature at x 192 that faces left, with a path from 128 to 256.
TestLayout sea(const char* symbol, double y = SwimLine - 3) {
    // The default height puts the symbol 3 above the swim line, at 128, while bottom dwellers are
    // given a height near `Floor`.
    return TestLayout::flat(24, 12).add({symbol, "", 200, y}).add({"HorPathScript", "", 128, y, 128, 16});
}

class SeaEnemies : public EnemyTest {
protected:
    /// Shows the swimmer a cat that far ahead of it and above it, for a frame.
    bool isLuredBy(double ahead, double above) {
        // The cat is gone again before the state is read, so it is out of the way of the leap that
        // may follow.
        placeHero(enemy().xPos - ahead, enemy().yPos - above);
        step();
        placeHero(48, Floor - Hero::Size);
        return enemy().stateMachine.currentState().name() == "IS_DIVING_STATE";
    }
};

TEST_F(SeaEnemies, TheFishGlidesPastBothEndsOfItsPath) {
    start(sea("SeaFishScript1"));
    const Rect range = rangeOfEnemy(600);
    EXPECT_NEAR(range.x, 128 - 17, 2);
    // The range holds left edges, so the fish's width of 16 is added to get its right edge.
    EXPECT_NEAR(range.right() + 16, 256 + 17, 2);
    EXPECT_NEAR(range.height, 3, 0.1);
}

TEST_F(SeaEnemies, AJumperLeapsOnlyAtACatAheadAndAbove) {
    const struct {
        const char* symbol;
        double ahead, above;
        bool leaps;
    } cases[] = {
        {"SeaFishJumperScript1", 47, 17, true},   {"SeaFishJumperScript1", 48, 40, false},
        {"SeaFishJumperScript1", -20, 40, false}, {"SeaFishJumperScript1", 40, 15, false},
        {"SeaFishJumperScript1", 40, 65, false},  {"FlameJumperScript1", 71, 64, true},
        {"FlameJumperScript1", 72, 40, false},
    };
    // The rows sit on the limits: the fish wants a cat less than 48 ahead, the flame less than 72.
    // A height of 17 is enough and 15 is not, and 65 is too high. A negative `ahead` is a cat
    // behind.
    for (const auto& row : cases) {
        start(sea(row.symbol));
        EXPECT_EQ(isLuredBy(row.ahead, row.above), row.leaps) << row.symbol << ' ' << row.ahead << ' ' << row.above;
    }
}

TEST_F(SeaEnemies, AJumperDipsLeapsAndSwimsOn) {
    const struct {
        const char* symbol;
        int level;
        double radius;
    } cases[] = {{"SeaFishJumperScript1", 33, 24}, {"FlameJumperScript1", 34, 24}, {"FlameJumperScript1", 33, 16}};
    for (const auto& row : cases) {
        Utils.CurrentLevel = row.level;
        start(sea(row.symbol));
        // Only the splashes after this point count: one as it leaves the water and one as it falls
        // back.
        const int splashes = timesPlayed("water_splash");
        ASSERT_TRUE(isLuredBy(40, 40));
        EXPECT_NEAR(rangeOfEnemy(39).bottom(), SwimLine + 20, 2);
        stepUntilEnemy("IS_JUMPING_STATE", 3);

        const Rect arc = rangeOfEnemy(91);
        EXPECT_EQ(enemy().stateMachine.currentState().name(), "IS_SUB_DIVING_STATE");
        EXPECT_NEAR(arc.width, 2 * row.radius, 0.1);
        // The arc is twice as high as it is wide: a radius of 24 gives a width of 48 and a top at
        // 131 - 96 = 35. Both radii take the same 91 frames.
        EXPECT_NEAR(arc.y, SwimLine - 4 * row.radius, 0.1);
        EXPECT_EQ(timesPlayed("water_splash"), splashes + 2);
        EXPECT_NEAR(stepUntilEnemy("IS_WALKING_STATE"), 63, 3);
    }
}

TEST_F(SeaEnemies, TheSquidSwimsUpOnItsThirdStrideAndTurnsOnlyAfterALanding) {
    start(sea("SquidScript1", Floor - 16));
    enemy().reset();  // Its walk clip has run on during the walk-in.
    EXPECT_NEAR(stepUntilEnemy("IS_FLYING_STATE"), 2 * 39 + 27, 1);
    // Two strides have moved it by 12 each, and the third ends in the take-off before it has moved
    // on.
    EXPECT_NEAR(enemy().xPos, 192 - 2 * 12, 1);
    const double takeOff = enemy().yPos;
    EXPECT_NEAR(rangeOfEnemy(31 + 1 + 38).y, takeOff - 40, 0.1);
    EXPECT_TRUE(enemy().isIn(EnemyState::Falling));

    stepUntilEnemy("IS_GROUND_STATE");
    EXPECT_LT(enemy().xPos, 128);
    // It is already past the path's start at 128, but keeps its direction until the landing is
    // over.
    EXPECT_EQ(enemy().DIRECTION, LEFT);
    stepUntilEnemy("IS_WALKING_STATE");
    EXPECT_EQ(enemy().DIRECTION, RIGHT);
}

TEST_F(SeaEnemies, UrchinsPulseInTurnWhereAVariantBoxSaysSo) {
    start(sea("SeaUrchinScript1").add({"SeaUrchinScript1", "", 280, 128}).add({"AiScript1", "", 280, 128, 8, 8}));
    // The second urchin has the variant box. Three looks, 60 frames apart, must all find the two
    // on different frames of the clip.
    for (int look = 0; look < 3; ++look, step(60)) {
        EXPECT_NE(enemy(0).shownClip().currentFrame(), enemy(1).shownClip().currentFrame());
    }
}

TEST_F(SeaEnemies, TheFloatingMonkeyLeavesAHarmlessRingAndComesBackToIt) {
    start(sea("MonkeyRedScript2"));
    // The layout has no water of its own, so the level is set by hand, and the monkey takes a step
    // to settle 10 above it.
    Utils.SEA_LEVEL = 140;
    step();
    EXPECT_NEAR(enemy().yPos, 130, 1.5);
    shoot(enemy());
    EXPECT_EQ(stepUntilEnemy("IS_MISSING_STATE"), 53);
    EXPECT_TRUE(enemy().sprite->visible);
    EXPECT_EQ(enemy().shownClip().currentFrame(), 1);
    touch(enemy());
    EXPECT_FALSE(hero().stunHandler.isStunned());
    EXPECT_FALSE(enemy().isTargetable());

    enemy().reset();
    touch(enemy());
    EXPECT_TRUE(hero().stunHandler.isStunned());
}

TEST_F(SeaEnemies, TheFloatingMonkeyDriftsTheSameWhateverSeaTheLevelBeforeLeft) {
    const auto driftAfter = [&](int leftShift) {
        // The shift is left over on purpose before the start; a start that kept it would change
        // where the monkey is after 120 frames.
        Utils.SEA_X_SHIFT = leftShift;
        start(sea("MonkeyRedScript2").add({"WaterCollisionScript1", "", 0, SwimLine + 3}));
        step(120);
        return enemy().xPos;
    };
    const double calm = driftAfter(0);
    EXPECT_DOUBLE_EQ(driftAfter(-16), calm);
    EXPECT_DOUBLE_EQ(driftAfter(16), calm);
}

TEST_F(SeaEnemies, AreKnockedOutByATouch) {
    for (const char* symbol :
         {"SeaFishScript1", "SeaFishJumperScript1", "FlameJumperScript1", "SquidScript1", "SeaUrchinScript1"}) {
        SCOPED_TRACE(symbol);
        expectKnockOutAndReset(sea(symbol, Floor - 16));
    }
}

}  // namespace
