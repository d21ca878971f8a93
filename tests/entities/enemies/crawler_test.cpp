/*
 * Follows enemies that crawl along surfaces, round the outside of a block or the inside of a room.
 * nextCorner takes the crawler from one turn to the next and reports where it stands and how it is
 * rotated, so a lap is a list of corners. Positions are compared exactly, which lets a second lap
 * show that turning leaves no drift.
 */
#include <cmath>
#include <vector>

#include "support/enemy_test.hpp"

namespace {

/// A crawler on top of a lone block, whose top-left corner is at (128, 48).
TestLayout loneBlock(const char* symbol) {
    return TestLayout(R"(
        ............
        ............
        ........b...
        ........#...
        ............
        ............
        ...C........
        ############)")
        .where('b', {symbol, "", 8, 8});
}

class Crawler : public EnemyTest {
protected:
    struct Corner {
        Point at;
        int degrees;
        bool operator==(const Corner&) const = default;
    };

    /// Crawls on to the next corner, which must be of that kind.
    Corner nextCorner(const char* turn = "IS_TURNING_STATE") {
        // Waiting for the walk first gets past the turn in which the last call ended; otherwise
        // the same corner would be reported again.
        stepUntil([&] { return enemy().isIn(EnemyState::Walking); });
        stepUntil([&] { return !enemy().isIn(EnemyState::Walking); });
        EXPECT_EQ(enemy().stateMachine.currentState().name(), turn);
        return {enemy().position(), roundToInt(enemy().sprite->gfxHandle().rotation * 180 / Pi)};
    }
};

TEST_F(Crawler, CirclesABlockTheWayItFaces) {
    const std::pair<const char*, std::vector<Corner>> laps[] = {
        {"WoodBeetleScript1", {{{112, 40}, -90}, {{120, 64}, 180}, {{144, 56}, 90}, {{136, 32}, 0}}},
        {"FireFlameScript2", {{{144, 40}, 90}, {{136, 64}, 180}, {{112, 56}, -90}, {{120, 32}, 0}}},
    };
    for (const auto& [symbol, corners] : laps) {
        start(loneBlock(symbol));
        for (int lap = 0; lap < 2; ++lap) {
            for (const Corner& corner : corners) EXPECT_EQ(nextCorner(), corner) << symbol;
        }
    }
}

TEST_F(Crawler, ClimbsRoundTheInsideOfARoomAndIsResetToItsWall) {
    start(TestLayout(R"(
        .............
        ......#####..
        ......#...#..
        ......#..b#..
        ......#...#..
        ...C..#####..
        #############)")
              .where('b', {.symbolClass = "WoodBeetleScript1", .x = 8, .y = 8, .a = 0, .b = -1, .c = 1, .d = 0}));
    for (const Corner corner : {Corner{{144, 64}, 0}, {{112, 64}, 90}, {{112, 32}, 180}}) {
        EXPECT_EQ(nextCorner("IS_TURNING_FRONT_STATE"), corner);
    }
    enemy().reset();
    step(10);
    EXPECT_EQ(enemy().xPos, 144);
    // Back on its wall at y = 48, it has crawled 4 in these ten steps. Adding up fractions may
    // leave a tiny error, hence the tolerance.
    EXPECT_NEAR(enemy().yPos, 48 + 4, 1e-9);
}

TEST_F(Crawler, AHeadPoundHidesTheBeetleOnceAndItStillHurts) {
    start(loneBlock("WoodBeetleScript1"));
    level->headPound();
    const Point hidingPlace = enemy().position();
    step(100);
    level->headPound();
    // The second pound does not start the hiding over: the beetle comes up 140 steps after it, 240
    // after the first.
    EXPECT_EQ(stepUntilEnemy("IS_UNHIDING_STATE"), 140);
    EXPECT_EQ(stepUntilEnemy("IS_WALKING_STATE"), 60);
    EXPECT_EQ(enemy().position(), hidingPlace);

    level->headPound();
    // A hidden beetle can still be touched, and both sides feel it.
    touch(enemy());
    EXPECT_TRUE(hero().stunHandler.isStunned());
    EXPECT_TRUE(enemy().isIn(EnemyState::Hit));
}

TEST_F(Crawler, TheFlameLightsEachFaceOfABlock) {
    start(loneBlock("FireFlameScript1"));
    for (int corner = 0; corner < 4; ++corner) nextCorner();

    const auto& slots = level->bulletsManager->slots();
    // The block spans (128, 48) to (144, 64), and each fire burns 3 outside a face: 48 - 3 = 45
    // above it and 128 - 3 = 125 to its left. In an empty pool the slots are in firing order.
    const Point faces[] = {{136, 45}, {125, 56}, {136, 67}, {147, 57}};
    for (std::size_t shot = 0; shot < std::size(faces); ++shot) EXPECT_EQ(slots[shot].position(), faces[shot]);
    EXPECT_EQ(slots[3].sprite->rotation, Pi / 2);
    // One lap lights four fires and no more.
    EXPECT_TRUE(slots[4].isFree());
}

TEST_F(Crawler, IsKnockedOutByATouch) {
    expectKnockOutAndReset(loneBlock("WoodBeetleScript1"));
    expectKnockOutAndReset(loneBlock("FireFlameScript1"));
}

}  // namespace
