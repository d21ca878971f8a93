/*
 * Follows slimes between the floor and the ceiling of a small room, where a jumper flips its
 * gravity and a still one keeps its surface.
 */
#include "support/enemy_test.hpp"

namespace {

constexpr double OnFloor = 5 * TileSize - 13;
// The ceiling's underside is at y 32 and the slime rests at 29, while on the floor at 80 it rests
// at 67.
constexpr double OnCeiling = 2 * TileSize - 3;

TestLayout room(const char* name, bool hanging = false) {
    return TestLayout(R"(
        ............
        .......^^^..
        ............
        ............
        ...C....s...
        ############)")
        .where('s', {.symbolClass = "YellowSlimeScript", .name = name, .x = 8, .y = 8, .d = hanging ? -1.0 : 1.0});
}

class YellowSlime : public EnemyTest {
protected:
    // The sprite is mirrored by a negative vertical scale, which shows the way its gravity points.
    bool isUpsideDown() const { return enemy().sprite->gfxHandle().scaleY < 0; }
};

TEST_F(YellowSlime, WindsUpAndShuttlesBetweenFloorAndCeiling) {
    start(room("jumper_1"));
    EXPECT_EQ(stepUntilEnemy("IS_JUMPING_STATE"), 60 + 21 + 40 + 15);
    EXPECT_FALSE(isUpsideDown());
    stepUntilEnemy("IS_LANDING_STATE");
    EXPECT_EQ(enemy().yPos, OnCeiling);
    EXPECT_TRUE(isUpsideDown());

    // The next jump has to be seen first, or the wait for a landing would find the one it is still
    // in.
    stepUntilEnemy("IS_JUMPING_STATE");
    stepUntilEnemy("IS_LANDING_STATE");
    EXPECT_EQ(enemy().yPos, OnFloor);
    EXPECT_FALSE(isUpsideDown());
}

TEST_F(YellowSlime, TheStillOneStaysOnItsSurface) {
    for (const bool hanging : {false, true}) {
        start(room("still_0", hanging));
        // A jumper takes off after 136 frames, so 170 are enough to catch a still one that jumps.
        step(170);
        EXPECT_NEAR(enemy().yPos, hanging ? OnCeiling : OnFloor, 0.5);
        EXPECT_EQ(isUpsideDown(), hanging);
    }
}

TEST_F(YellowSlime, AResetInFlightTurnsItsGravityBack) {
    start(room("jumper_1"));
    stepUntilEnemy("IS_JUMPING_STATE");
    // Ten frames in, it is on its way up; with its gravity still reversed it would go on to the
    // ceiling.
    step(10);
    enemy().reset();
    step(30);
    EXPECT_NEAR(enemy().yPos, OnFloor, 0.5);
}

TEST_F(YellowSlime, IsKnockedOutByATouch) {
    expectKnockOutAndReset(room("jumper_1"));
}

}  // namespace
