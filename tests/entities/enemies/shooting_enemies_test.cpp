/*
 * Checks lizards, monkeys and the fire plant, which react to where the cat stands. Most tests
 * place the cat relative to the creature, step until a named state and then look at the bullets,
 * the position or the state. The creatures start facing left, so a negative offset is in front of
 * them and a positive one behind. Many rows sit one pixel to either side of a limit, which makes
 * the exact offsets matter.
 */
#include "support/enemy_test.hpp"
#include "utils.hpp"

namespace {

constexpr double Floor = 15 * TileSize;

/// A creature at x 288 that faces left, far from the cat.
TestLayout plain(const char* symbol) {
    return TestLayout::flat(40, 16).add({symbol, "", 296, Floor - 16});
}

/// The same with a path from 256 to 336.
TestLayout patrol(const char* symbol) {
    // The path ends at 336, so a creature of width 16 stops at 320 on the right and at 256 on the
    // left.
    return plain(symbol).add({"HorPathScript", "", 256, Floor - 16, 80, 16});
}

// Offsets are taken from where the creature is at the time of the call, so the same number gives
// another spot once it has walked.
class ShootingEnemies : public EnemyTest {
protected:
    /// Stands the cat that far to the right of the creature.
    void placeHeroBeside(double dx) { placeHero(enemy().xPos + dx, Floor - Hero::Size); }
    std::string_view state() const { return enemy().stateMachine.currentState().name(); }
    // Slot 0 is read only after a bullet has been seen in flight.
    const Bullet& firstShot() const { return level->bulletsManager->slots().front(); }
};

TEST_F(ShootingEnemies, ALizardPacesItsPathAndWithoutOneStaysPut) {
    start(patrol("IceDragonScript1"));
    // It walks from 288 to 256, so 32 frames make one pixel a frame.
    EXPECT_EQ(stepUntilEnemy("IS_TURNING_STATE"), 32);
    for (const double end : {320, 256}) {
        stepUntilEnemy("IS_WALKING_STATE");
        stepUntilEnemy("IS_STANDING_STATE");
        EXPECT_EQ(enemy().xPos, end);
    }
    start(plain("FireDragonScript1"));
    EXPECT_EQ(rangeOfEnemy(200).width, 0);
}

TEST_F(ShootingEnemies, ALizardAimsOnlyAtACatInFrontAndInRange) {
    // Both limits are open: it aims from 49 to 159 in front, but not at 48 or 160, and not at a
    // cat behind it.
    for (const auto& [dx, aims] : {std::pair{-48, false}, {-49, true}, {-159, true}, {-160, false}, {80, false}}) {
        start(patrol("IceDragonScript1"));
        placeHeroBeside(dx);
        step(2);
        EXPECT_EQ(state() == "IS_AIMING_STATE", aims) << dx;
    }
}

TEST_F(ShootingEnemies, ALizardKeepsSpittingUntilTheCatGetsBehindIt) {
    for (const auto& [symbol, shot] :
         {std::pair{"IceDragonScript1", BulletKind::Snowball}, {"FireDragonScript1", BulletKind::Fireball}}) {
        start(patrol(symbol));
        hero().setGoldenCat();  // A hit would freeze the level.
        placeHeroBeside(-140);
        stepUntilEnemy("IS_TOSSING_STATE");
        EXPECT_EQ(bulletsInFlight(shot), 1);
        EXPECT_NEAR(firstShot().xVel, -2.5, 0.01);
        stepUntilEnemy("IS_STANDING_STATE");
        // The lizard stands for 62 frames between two shots while the cat stays in front.
        EXPECT_EQ(stepUntilEnemy("IS_AIMING_STATE"), 62);

        // It must be standing when the cat changes sides, since the turn is expected on the very
        // next frame.
        stepUntilEnemy("IS_STANDING_STATE");
        placeHeroBeside(100);
        step();
        EXPECT_EQ(state(), "IS_TURNING_STATE");
    }
}

TEST_F(ShootingEnemies, TheFireLizardsOfLevel40KeepTheirPosts) {
    // The level number is set before the start, so that the lizard is built with it.
    Utils.CurrentLevel = 40;
    start(patrol("FireDragonScript1"));
    placeHeroBeside(-100);
    stepUntilEnemy("IS_TOSSING_STATE");
    placeHeroBeside(100);
    EXPECT_EQ(rangeOfEnemy(200).width, 0);
    EXPECT_EQ(enemy().DIRECTION, LEFT);
}

TEST_F(ShootingEnemies, ALizardTakesTwoSeedsAlsoAfterAReset) {
    start(patrol("IceDragonScript1"));
    placeHeroBeside(40);
    shoot(enemy());
    // The reset gives back the first seed's damage. Without that, the second seed would knock the
    // lizard out, and not the third.
    enemy().reset();
    shoot(enemy());
    EXPECT_FALSE(enemy().isIn(EnemyState::Hit));
    shoot(enemy());
    EXPECT_TRUE(enemy().isIn(EnemyState::Hit));
}

TEST_F(ShootingEnemies, TheThrowerFollowsTheCatPitchesAndFleesFromOneAbove) {
    start(patrol("MonkeyScript2"));
    placeHeroBeside(130);
    stepUntilEnemy("IS_TOSSING_STATE");
    // The cat is at 288 + 130 = 418, beyond the path, so the monkey follows only as far as the
    // path lets it.
    EXPECT_EQ(enemy().xPos, 320);
    EXPECT_EQ(bulletsInFlight(BulletKind::Baseball), 1);
    EXPECT_NEAR(firstShot().xVel, 3, 0.01);

    placeHero(hero().xPos, Floor - 40);
    step();
    EXPECT_EQ(state(), "IS_SURPRISED_STATE");
}

TEST_F(ShootingEnemies, TheRunnerOfTheFirstBeachBoltsAtTheMarkAndIsBackAfterAReset) {
    Utils.CurrentLevel = 9;
    start(TestLayout::flat(60, 16).add({"MonkeyScript1", "", 408, Floor - 16}));
    placeHero(327, Floor - Hero::Size);
    step(30);
    EXPECT_EQ(state(), "IS_LAUGHING_STATE");
    // One pixel decides: with the cat at 327 the monkey was still laughing after 30 frames.
    placeHero(328, Floor - Hero::Size);
    stepUntilEnemy("IS_RUNNING_STATE");
    EXPECT_EQ(timesPlayed("eye_blink"), 2);
    stepUntilEnemy("IS_GONE_STATE");
    // It vanishes only once it is past the right edge of the view.
    EXPECT_GT(enemy().xPos, camera().getCameraRect().right());
    EXPECT_FALSE(enemy().sprite->visible);
    touch(enemy());
    EXPECT_FALSE(hero().stunHandler.isStunned());

    enemy().reset();
    EXPECT_TRUE(enemy().sprite->visible);
    EXPECT_EQ(state(), "IS_LAUGHING_STATE");
}

TEST_F(ShootingEnemies, ARunnerFleesTheGreyCatUpHighOrFarIntoALevelAnyCatThatComesNear) {
    const struct {
        double x;
        Cat cat;
        Point heroFromMonkey;
        bool flees;
    } cases[] = {{296, Cat::Grey, {-60, -59}, true},
                 {296, Cat::Grey, {-60, -58}, false},
                 {296, Cat::Big, {-60, -59}, false},
                 {2000, Cat::Big, {-95, 0}, true},
                 {2000, Cat::Grey, {-96, -59}, false}};
    // Near the level's start only the grey cat scares it, and only from 59 above, not 58. At 2000
    // any cat will do, but it must be nearer than 96, and the height no longer helps.
    for (const auto& [x, cat, heroFromMonkey, flees] : cases) {
        start(TestLayout::flat(140, 16).add({"MonkeyScript1", "", x, Floor - 16}), cat);
        const Point spot = enemy().position() + heroFromMonkey;
        placeHero(spot.x, spot.y);
        step();
        EXPECT_EQ(state() == "IS_SURPRISED_STATE", flees) << spot.x << ", " << spot.y;
    }
}

TEST_F(ShootingEnemies, AStungRunnerFlees) {
    start(plain("MonkeyScript1"));
    placeHeroBeside(60);
    step(200);
    // A cat 60 to its right does not move it in 200 frames; the shot does.
    EXPECT_EQ(enemy().xPos, 288);
    shoot(enemy());
    stepUntilEnemy("IS_RUNNING_STATE", 60);
    step();
    EXPECT_EQ(enemy().xVel, -6);
}

TEST_F(ShootingEnemies, ThePlantWindsUpAndSpitsOnceToEachSide) {
    start(plain("PlantScript1"));
    placeHeroBeside(-100);
    // The sum runs through the plant's stages up to the first blob, 258 frames in all.
    EXPECT_EQ(stepUntil([&] { return bulletsInFlight(BulletKind::FireBlob) > 0; }), 180 + 12 + 60 + 6);
    stepUntilEnemy("IS_STANDING_STATE");
    EXPECT_EQ(bulletsInFlight(BulletKind::FireBlob), 2);
    // The two blobs have equal and opposite speeds, whichever side the cat is on.
    EXPECT_EQ(firstShot().xVel, -level->bulletsManager->slots()[1].xVel);
}

TEST_F(ShootingEnemies, ThePlantIsOutOfReachForAsLongAsTheCatIsClose) {
    start(plain("PlantScript1"));
    placeHeroBeside(-60);
    stepUntilEnemy("IS_HIDDEN_STATE", 40);
    touch(enemy());
    shoot(enemy());
    // The plant stays down for as long as the cat is within 60, and neither the touch nor the shot
    // has cost it energy.
    step(300);
    EXPECT_EQ(state(), "IS_HIDDEN_STATE");
    EXPECT_EQ(enemy().energy, 1);
    EXPECT_FALSE(hero().stunHandler.isStunned());

    placeHeroBeside(-70);
    // At 70 the cat is far enough away: one frame to notice it and 24 to come up.
    EXPECT_EQ(stepUntilEnemy("IS_STANDING_STATE"), 1 + 24);
    stepUntilEnemy("IS_SHAKING_STATE");
    touch(enemy());
    EXPECT_TRUE(hero().stunHandler.isStunned());
    // The reset comes in a dark frame of the blink, so it has to show the plant again as well as
    // change its state.
    stepUntil([&] { return !enemy().sprite->visible; });
    enemy().reset();
    EXPECT_TRUE(enemy().sprite->visible);
    EXPECT_EQ(state(), "IS_STANDING_STATE");
}

TEST_F(ShootingEnemies, AreKnockedOutByATouch) {
    for (const char* symbol : {"IceDragonScript1", "FireDragonScript1", "MonkeyScript1", "MonkeyScript2"}) {
        SCOPED_TRACE(symbol);
        expectKnockOutAndReset(patrol(symbol));
    }
}

}  // namespace
