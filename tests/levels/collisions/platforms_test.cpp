/*
 * Drops the cat onto moving platforms and checks that they carry it, let go of it and return to
 * their places. A ride begins when a platform reports that it is ridden, and from then on the
 * tests compare the cat's offset from the platform, which should stay the same while both move.
 * Rails, engines, groups and seas are separate symbols that change how a platform behaves, so each
 * layout pairs them with the platform under test.
 */
#include "levels/collisions/platforms/circular_engine_collision.hpp"
#include "levels/collisions/platforms/platform_collision.hpp"
#include "support/placed_object_test.hpp"

namespace {

class PlatformsTest : public PlacedObjectTest {
protected:
    PlatformCollision& platform(std::size_t index = 0) const { return the<PlatformCollision>(index); }

    /// Drops the cat onto a platform, this far from its left end.
    void board(const PlatformCollision& target, double dx) {
        // The cat is 16 pixels tall, so this leaves its feet 4 pixels above the platform and lets
        // it land by falling, which is how a ride starts. The target's current position is used,
        // so boarding works while it moves.
        placeHero(target.xPos + dx, target.yPos - 20);
        stepUntil([&] { return target.isRidden(); }, 30);
    }
    Point offsetFrom(const PlatformCollision& target) const { return hero().position() - target.position(); }
};

TEST_F(PlatformsTest, TheCatJumpsUpThroughAPlatformAndLandsOnIt) {
    startWith({{"YellowPlatformScript", "", 32, 180}});
    hero().setState(HeroState::Jumping);
    hero().LOCK_SPEED.reset();
    // Speed is forced every frame to override gravity: 20 frames at -2 carry the cat 40 pixels
    // straight up, through the platform. Not once on the way may it be caught.
    for (int frame = 0; frame < 20; ++frame) {
        hero().xVel = 0;
        hero().yVel = -2;
        step();
        ASSERT_FALSE(platform().isRidden());
    }
    stepUntil([&] { return platform().isRidden(); }, 60);
    step(300);
    EXPECT_EQ(platform().position(), (Point{32, 180})) << "it has no rail";
    EXPECT_NEAR(hero().yPos, 164, 1);
    EXPECT_TRUE(hero().isIn(HeroState::Standing));
}

TEST_F(PlatformsTest, ABluePlatformDropsTheCatAndComesBack) {
    startWith({{"BluePlatformScript", "", 96, 160}});
    for (int round = 0; round < 2; ++round) {
        board(platform(), 16);
        screenshot("platform_blue");
        EXPECT_EQ(stepUntil([&] { return !hero().IS_ON_PLATFORM; }), 63);
        // The platform's whole cycle lasts 196 frames, of which 63 are already spent. The second
        // round can only board it if it has come back.
        step(196 - 63);
        EXPECT_EQ(hero().yPos, OnFloor);
    }
}

TEST_F(PlatformsTest, ACatThatABluePlatformLetsGoStaysOnTheOtherOneUnderIt) {
    startWith({{"YellowPlatformScript", "", 144, 160}, {"BluePlatformScript", "", 96, 160}});
    // The cat lands at x 136 and reaches to 152, so it overlaps the yellow platform from x 144
    // too. When the blue one lets go, it must not clear the flag that the other still needs.
    board(platform(1), 40);
    stepUntil([&] { return !platform(1).isRidden(); });
    EXPECT_TRUE(hero().IS_ON_PLATFORM);
}

TEST_F(PlatformsTest, AYellowPlatformShuttlesWithItsRider) {
    const struct {
        LayoutSymbol rail;
        Point farEnd;
        int legFrames;
    } cases[] = {
        {{"HorPathScript", "", 96, 160, 100, 8}, {196, 160}, 91},
        {{"VerPathScript", "", 120, 160, 8, 24}, {96, 184}, 60},
    };
    // The far end is the rail's start plus its length: 96 + 100 = 196 across, and 160 + 24 = 184
    // down.
    for (const auto& test : cases) {
        startWith({{"YellowPlatformScript", "", 96, 160}, test.rail});
        board(platform(), 20);
        stepUntil([&] { return platform().position() == test.farEnd; });
        step(5);
        screenshot("platform_" + test.rail.symbolClass);
        EXPECT_EQ(offsetFrom(platform()).x, 20);
        EXPECT_NEAR(offsetFrom(platform()).y, -16, 1);

        // Waits for the platform to leave and come back once, so that timing starts exactly on an
        // arrival and not somewhere within a stay.
        stepUntil([&] { return platform().position() != test.farEnd; });
        const auto isAway = [&] { return platform().position() != test.farEnd; };
        stepUntil([&] { return !isAway(); });
        const int away = stepUntil(isAway);
        // A full period is two stays of 120 frames and two legs: 2 * (120 + 91) = 422 on the level
        // rail and 2 * (120 + 60) = 360 on the upright one.
        EXPECT_EQ(away + stepUntil([&] { return !isAway(); }), 2 * (120 + test.legFrames));
    }
}

TEST_F(PlatformsTest, ARedPlatformRollsTowardTheCatsHalfAndStopsAtTheEnds) {
    startWith({{"RedPlatformScript", "", 128, 160}, {"HorPathScript", "", 96, 160, 96, 8}});
    board(platform(), 24);
    step(30);
    screenshot("platform_red");
    step(200);
    EXPECT_EQ(platform().xPos, 192);
    EXPECT_EQ(offsetFrom(platform()).x, 24);
    // One pixel decides the direction: at an offset of 24 the cat counts as on the right half, at
    // 23 as on the left. The platform then rolls from the rail's end at 192 back to its start at
    // 96.
    hero().xPos -= 1;
    step(200);
    EXPECT_EQ(platform().xPos, 96);
    EXPECT_GT(timesPlayed("red_platform"), 0);

    // Without a rail the platform stays put, even with the cat at its very edge.
    startWith({{"RedPlatformScript", "", 128, 160}});
    board(platform(), 0);
    step(60);
    EXPECT_EQ(platform().xPos, 128);
}

TEST_F(PlatformsTest, AGroupThatLeavesTheViewSendsItsPlatformHomeWithoutTheCat) {
    for (const std::string kind : {"YellowPlatformScript", "RedPlatformScript"}) {
        SCOPED_TRACE(kind);
        // The group is only 20 pixels wide while the rail is 800 long, so the ride itself carries
        // the view away from the group and switches the platform off.
        startWith({{kind, "", 96, 160}, {"HorPathScript", "", 96, 160, 800, 8}, {"GroupScript", "", 90, 150, 20, 20}});
        board(platform(), 40);
        stepUntil([&] { return !platform().active; });
        EXPECT_GT(hero().xPos, 200);
        stepUntil([&] { return hero().yPos == OnFloor; }, 60);

        // The cat is placed relative to wherever the platform now is, so 96 + 40 = 136 confirms
        // that it went home and was not still out on the rail.
        board(platform(), 40);
        step();
        EXPECT_EQ(platform().xPos, 96);
        EXPECT_EQ(hero().xPos, 136);
    }
}

TEST_F(PlatformsTest, AnEngineSwingsAPlatformForEachMarkerInItsReach) {
    const LayoutSymbol marker{"GreenPlatformScript", "", 160, 120, 64, 8};
    // Four identical markers make four platforms spread evenly on the circle, so numbers 0 and 2
    // are a full diameter of 128 apart. The second engine has no marker in reach and must still
    // start without trouble.
    startWith({{"CircularEngineScript", "engine_1", 192, 120, 128, 128},
               marker,
               marker,
               marker,
               marker,
               {"CircularEngineScript", "empty", 600, 120, 16, 16}});
    const auto& ring = the<CircularEngineCollision>().platforms();
    ASSERT_EQ(ring.size(), 4u);
    EXPECT_NEAR(distance(ring[0].position(), ring[2].position()), 128, 2);

    board(ring[0], 24);
    const double seat = offsetFrom(ring[0]).x;
    step(100);
    screenshot("platform_green");
    EXPECT_LT(ring[0].getMidXPos(), 150) << "clockwise: from the bottom to the left";
    // With the 100 frames above this makes 628, about one turn, so the platform is back at the
    // bottom and the cat should still have its seat.
    step(528);
    EXPECT_NEAR(ring[0].yPos, 180, 2);
    EXPECT_EQ(offsetFrom(ring[0]).x, seat);

    the<CircularEngineCollision>().deactivate();
    EXPECT_FALSE(hero().IS_ON_PLATFORM);
}

TEST_F(PlatformsTest, AFloeSinksUnderTheCatAndCarriesItOnIce) {
    startWith({{"WaterCollisionScript1", "", 0, 176}, {"FloatingIceScript", "", 160, 100}});
    // The floe starts at y 100 and needs these frames to settle near 156, 20 pixels above the sea
    // line. Boarding earlier would mix that drop with the 8 pixels the cat's weight adds.
    step(70);
    EXPECT_NEAR(platform().yPos, 156, 2);
    board(platform(), 8);
    const double boardedAt = platform().xPos;
    const double seat = offsetFrom(platform()).x;
    step(200);
    screenshot("platform_floe");
    EXPECT_NEAR(platform().yPos, 164, 2);
    EXPECT_GT(std::abs(platform().xPos - boardedAt), 2);
    EXPECT_NEAR(offsetFrom(platform()).x, seat, 1);
    EXPECT_TRUE(platform().isRidden());
}

TEST_F(PlatformsTest, AGeyserLiftsItsRiderUnharmedAndBurnsACatUnderTheRock) {
    startWith({{"GeiserRockScript", "geyser_4", 128, OnFloor}});
    board(platform(), 8);
    // The 4 in the name is a height in tiles: 4 * 16 = 64 pixels above the floor.
    stepUntil([&] { return platform().yPos <= OnFloor - 64; });
    step(60);
    screenshot("geyser");
    EXPECT_NEAR(hero().yPos, OnFloor - 64 - 16, 5);
    stepUntil([&] { return timesPlayed("ground_stomp") == 1; });
    step(30);
    EXPECT_TRUE(platform().isRidden());
    EXPECT_FALSE(isHurt());

    placeHero(48, OnFloor);
    stepUntil([&] { return platform().yPos <= OnFloor - 64; });
    // Sets the cat under the raised rock, in the column it rode on unharmed before, so here the
    // damage depends on being below.
    placeHero(136, OnFloor - 16);
    EXPECT_EQ(stepUntilHurt(), 1);
}

TEST_F(PlatformsTest, AGeyserWithoutAHeightOnlyHops) {
    startWith({{"GeiserRockScript", "", 128, OnFloor}});
    for (int frame = 0; frame < 500; ++frame) {
        step();
        ASSERT_NEAR(platform().yPos, OnFloor, 15);
    }
}

}  // namespace
