/*
 * Drives the rules that enemies share: contact with the cat, shots, blinking, sleep, path ends and
 * throws. The contact and shot tests step a level with two slimes and count frames until a state
 * changes. The path and throw tests build a `Surveyor` on a started level and question it without
 * stepping.
 */
#include "support/enemy_test.hpp"

namespace {

TestLayout twoSlimes() {
    return TestLayout(R"(
        ....................
        ....................
        ...C...s....s.......
        ####################)")
        .where('s', {"YellowSlimeScript", "still_0", 8, 8});
}

/// Shows what it has read of the layout.
struct Surveyor : Enemy {
    using Enemy::ai_index;
    using Enemy::Enemy;
    using Enemy::path_end_x;
    using Enemy::path_end_y;
    using Enemy::path_start_x;
    using Enemy::stopAtPathEnd;
    using Enemy::throwVelocity;
};

TEST_F(EnemyTest, ASecondEnemyWaitsTenFramesOfTheStunAndThenKills) {
    start(twoSlimes());
    touch(enemy(0));
    const int frames = stepUntil([&] {
        // The cat is put back on the second slime before the next frame, so contact lasts through
        // the stun.
        if (hero().isDead()) return true;
        hero().xPos = enemy(1).xPos;
        hero().yPos = enemy(1).yPos;
        return false;
    });
    EXPECT_EQ(frames, 8 + 10) << "the freeze, and then the grace";
    EXPECT_TRUE(enemy(1).isIn(EnemyState::Hit));
}

TEST_F(EnemyTest, AGoldenCatKnocksItOutUnharmed) {
    start(twoSlimes());
    level->setGoldenCat();
    touch(enemy());
    EXPECT_TRUE(enemy().isIn(EnemyState::Hit));
    EXPECT_FALSE(hero().stunHandler.isStunned());
}

TEST_F(EnemyTest, BlinksAtAWeakShotAndFallsToTheNext) {
    start(twoSlimes());
    shoot(enemy(), BulletKind::Bubble);
    std::string seen;
    // The loop's last clause runs after `step`, so each character shows the slime after that
    // frame: three dark spells of three frames, then nine lit frames.
    for (int frame = 0; frame < 32; ++frame, seen += enemy().sprite->visible ? '#' : '.') step();
    EXPECT_EQ(seen, "####...#####...#####...#########");
    EXPECT_EQ(timesPlayed("enemy_hurt_bullet"), 1);

    shoot(enemy(), BulletKind::Bubble);
    EXPECT_TRUE(camera().isShaking());
    EXPECT_EQ(stepUntil([&] { return isGone(); }), 53);
}

TEST_F(EnemyTest, AHitInTheDarkOfABlinkShowsIt) {
    start(twoSlimes());
    shoot(enemy(), BulletKind::Bubble);
    stepUntil([&] { return !enemy().sprite->visible; });
    enemy().hit();
    EXPECT_TRUE(enemy().sprite->visible);
}

TEST_F(EnemyTest, DoesNothingWhileItsGroupIsAsleep) {
    start(twoSlimes());
    enemy().deactivate();
    touch(enemy());
    EXPECT_FALSE(hero().stunHandler.isStunned());
}

// The reach ends at x 224. The box from 223 overlaps it by one pixel and, being added last,
// replaces the path from 100 to 300.
TEST_F(EnemyTest, TakesTheLastPathAndAnyVariantBoxWithinReach) {
    start(TestLayout::flat()
              .add({"HorPathScript", "", 100, 60, 200, 16})
              .add({"HorPathScript", "", 223, 60, 50, 16})
              .add({"VerPathScript", "", 224, 0, 16, 100})
              .add({"AiScript1", "", 231, 64, 16, 16}));
    const Surveyor surveyor(*level, 200, 64, LEFT);
    EXPECT_EQ(surveyor.path_start_x, 223);
    EXPECT_EQ(surveyor.path_end_x, 273);
    EXPECT_EQ(surveyor.path_end_y, 0) << "that box only touches the reach";
    EXPECT_EQ(surveyor.ai_index, 1);
}

TEST_F(EnemyTest, EndsAWalkOnItsPathOrWhereItStands) {
    start(TestLayout::flat().add({"HorPathScript", "", 100, 60, 100, 16}));
    const struct {
        double x;
        Direction facing;
        bool ends;
        double endsAt;
    } cases[] = {{100, LEFT, false, 100}, {99, LEFT, true, 100},   {99, RIGHT, false, 99},
                 {185, RIGHT, true, 184}, {400, RIGHT, true, 400}, {400, LEFT, true, 400}};
    // A walker of width 16 ends with its right edge on the path's end: at 185 that edge is at 201,
    // past 200, so it goes back to 184. At 400 no path is in reach.
    for (const auto& c : cases) {
        Surveyor walker(*level, c.x, 64, c.facing);
        walker.WIDTH = 16;
        EXPECT_EQ(walker.stopAtPathEnd(), c.ends) << c.x;
        EXPECT_EQ(walker.xPos, c.endsAt);
    }
}

TEST_F(EnemyTest, ThrowsTheWayItFacesEvenAtACatInItsOwnMiddle) {
    start(TestLayout::flat());
    const Point cat = hero().centre();
    // The speed is split along the line to the cat: 40 across and 30 down make 50, so 3 * 40 / 50
    // = 2.4, and the facing gives the sign.
    EXPECT_DOUBLE_EQ(Surveyor(*level, cat.x + 40, cat.y - 30, LEFT).throwVelocity(3), -2.4);
    EXPECT_DOUBLE_EQ(Surveyor(*level, cat.x + 40, cat.y, RIGHT).throwVelocity(3), 3);
    // There is no distance to divide by here, so a fixed 2 is thrown the way it faces.
    EXPECT_DOUBLE_EQ(Surveyor(*level, cat.x, cat.y, LEFT).throwVelocity(3), -2);
}

}  // namespace
