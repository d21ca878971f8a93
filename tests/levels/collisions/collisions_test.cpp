/*
 * Checks what happens where the cat meets areas of a level: tile areas stamped into the grid,
 * goals and exits, solid areas, mud and platforms. Most tests start a small layout and steer the
 * cat by held keys, while some call a single phase of the collisions manager to leave out
 * everything else. A probe object that counts its calls shows when the manager asks objects about
 * the cat. Tiles are 16 pixels wide, which explains most of the expected positions.
 */
#include "entities/particles/particles_manager.hpp"
#include "levels/collisions/collisions_manager.hpp"
#include "levels/collisions/tile_areas.hpp"
#include "levels/level_data.hpp"
#include "support/level_test.hpp"

namespace {

TEST(TileAreas, SnapToTheGridEachByItsOwnRule) {
    using enum TileValue;
    // An x of 8 is half a tile: the cloud and the left slope move on to column 1, but the right
    // slope starts in column 0. The last area runs to x = 96, past the grid's end at 64, and is
    // cut off there.
    const struct {
        CollisionRecord area;
        std::array<TileValue, 4> row;
    } cases[] = {
        {{CollisionType::CloudArea, 8, 0, 24, 16}, {Empty, OneWay, OneWay, Empty}},
        {{CollisionType::CloudLeftSlopeArea, 8, 0, 24, 16}, {Empty, SlopeDown, SlopeDown, Empty}},
        {{CollisionType::CloudRightSlopeArea, 8, 0, 24, 16}, {SlopeUp, Empty, Empty, Empty}},
        {{CollisionType::CloudLeftSlopeWideArea, 0, 0, 48, 16},
         {GentleDownUpper, GentleDownLower, GentleDownLower, Empty}},
        {{CollisionType::CloudRightSlopeWideArea, 32, 0, 64, 32}, {Empty, Empty, GentleUpLower, GentleUpUpper}},
    };
    for (const auto& [area, row] : cases) {
        LevelData grid;
        // The size is given before init, and 64 / 16 makes the four columns of a row.
        grid.END_X = 64;
        grid.END_Y = 16;
        grid.init();
        EXPECT_TRUE(stampTileArea(grid, area));
        for (int column = 0; column < 4; ++column) {
            EXPECT_EQ(grid.getTileValueAt(column, 0), row[column]) << static_cast<int>(area.type) << " at " << column;
        }
    }
}

class CollisionsTest : public LevelTest {};

TEST_F(CollisionsTest, TheGoalAndTheSecretExitWinTheLevelFromTheirMiddle) {
    for (const std::string spot : {"G", "S"}) {
        start(TestLayout({"", "", "..E..C....." + spot, "################"}));
        hold(RIGHT);
        stepUntil([&] { return level->LEVEL_WON_FLAG; }, 300);
        // The spot is in column 11, from 176 to 192. The level is won when the cat's middle is at
        // 184, not when it first touches the spot.
        EXPECT_EQ(hero().getMidXPos(), 11 * 16 + 8);
        EXPECT_EQ(level->IS_SECRET_EXIT, spot == "S");
        screenshot("spot_" + spot);
    }
}

TEST_F(TouchLevelTest, TheExitDoorWalksTheCatOutThroughTheWall) {
    start(TestLayout(R"(
        ............
        ###.........
        ###E....C...
        ############)"));
    hold(LEFT);
    stepUntil([&] { return level->isExiting(); });
    release(LEFT);
    // The opposite key is held to show that the cat no longer obeys input once it is leaving.
    hold(RIGHT);
    EXPECT_EQ(stepUntil([&] { return level->EXIT_FLAG; }), 31);
    // The wall covers the first 48 pixels, so the cat must be well inside it, where it could not
    // walk otherwise.
    EXPECT_LT(hero().xPos, 32);
}

TEST_F(CollisionsTest, ADynamicExitMovesToTheViewsEdgeAfterPlacingTheCat) {
    build(TestLayout::flat().add({"CameraLeftMargin", "", 16, 0}).add({"ExitDynamicScript", "", 70, 96}));
    // Checked before any step: the cat is placed 24 left of the exit's original x. Had the exit
    // moved to 16 first, the cat would be at -8.
    EXPECT_EQ(hero().xPos, 70 - 24);
    step();
    EXPECT_EQ(level->collisionsManager->getExitCollisionXPos(), 16);
}

TEST_F(CollisionsTest, AFullAreaPushesTheCatOutOnItsNearestSide) {
    start(TestLayout::flat().add({"FullAreaCollisionScript", "", 160, 32, 64, 48}));
    // The area spans 160 to 224 and 32 to 80, and the cat's body reaches from x + 4 to x + 12. So
    // it ends at 160 - 12 = 148 on the left and 224 - 4 = 220 on the right. From 151, 19 it is 3
    // pixels deep both ways, and the tie goes sideways.
    const struct {
        Point from;
        Point to;
    } cases[] = {
        {{150, 48}, {148, 48}}, {{218, 48}, {220, 48}}, {{180, 18}, {180, 16}},
        {{180, 78}, {180, 80}}, {{151, 19}, {148, 19}},  // On a corner, sideways.
    };
    for (const auto& [from, to] : cases) {
        placeHero(from.x, from.y);
        // Only this phase runs, so neither gravity nor input moves the cat between placing and
        // checking.
        level->collisionsManager->postUpdate();
        EXPECT_EQ(hero().position(), to) << from.x << ", " << from.y;
    }
}

TEST_F(CollisionsTest, MudHoldsTheCatFromPoolToPoolUntilItHasWadedOut) {
    start(TestLayout::flat()
              .add({"MudCollisionArea", "", 96, 104, 32, 8})
              .add({"MudCollisionArea", "", 128, 104, 32, 8}));
    hold(RIGHT);
    stepUntil([&] { return hero().IS_IN_MUD; });
    stepUntil([&] { return !hero().IS_IN_MUD; });
    // The pools meet at 128. If the first let go of the cat there before the second took it, the
    // wait above would end too early and this would fail.
    EXPECT_GE(hero().getAABBPhysics().x, 160);
    EXPECT_EQ(timesPlayed("mud"), 2);
}

TEST_F(CollisionsTest, MudLetsGoOfTheCatWhenItsGroupFallsAsleep) {
    // The mud runs to 576 but the group's box only from 90 to 110, so the cat leaves the group
    // long before it leaves the mud. The flag must still be cleared.
    start(TestLayout::flat(80).add({"MudCollisionArea", "", 96, 104, 480, 8}).add({"GroupScript", "", 90, 90, 20, 20}));
    hold(RIGHT);
    stepUntil([&] { return hero().IS_IN_MUD; });
    stepUntil([&] { return hero().xPos > 600; });
    EXPECT_FALSE(hero().IS_IN_MUD);
}

TEST_F(CollisionsTest, MudNeverBubblesTwiceOnOneSpotUnlessItHasOnlyOne) {
    for (const double width : {40, 64}) {
        start(TestLayout::flat().add({"MudCollisionArea", "", 160, 104, width, 8}));
        // Only the pool runs, so its bubbles stay.
        for (int frame = 0; frame < 1000; ++frame) level->collisionsManager->update();
        std::vector<double> spots;
        level->topParticlesManager->forEach([&](const Particle& bubble) { spots.push_back(bubble.position.x); });

        // Stops the test if there are too few bubbles, since the least and greatest of an empty
        // list do not exist.
        ASSERT_GE(spots.size(), 13);
        // Neighbours in the list stand for bubbles that rose one after the other. The narrow pool
        // has a single spot, so there repeats are expected.
        EXPECT_EQ(std::ranges::adjacent_find(spots) == spots.end(), width == 64);
        EXPECT_EQ(std::ranges::min(spots), 176);
        // Spots keep 16 pixels from the ends: 160 + 16 = 176 and, for the wide pool, 224 - 16 =
        // 208.
        EXPECT_EQ(std::ranges::max(spots), width == 64 ? 208 : 176);
    }
}

/// A platform that counts how often it is asked about the cat.
struct Probe : Collision {
    explicit Probe(Level& level) : Collision(level, 0, 0) {}
    void checkEntitiesCollision() override { ++heroTests; }
    // Makes the probe count as a platform, so that checkHeroPlatformsCollision asks it too.
    bool takesOverRiders() const override { return true; }

    int heroTests = 0;
};

TEST_F(CollisionsTest, ObjectsHeedTheCatAfterItsPoseAndPlatformsGetOneSecondChance) {
    build(TestLayout::flat().add({"ExitScript", "", 32, 0}));
    CollisionsManager& manager = *level->collisionsManager;
    const Probe& probe = manager.collisions.emplace<Probe>(*level);
    stepUntil([&] { return level->isPlaying(); });
    // The probe was not asked during the entrance, only in the frame in which play begins.
    EXPECT_EQ(probe.heroTests, 1);

    manager.checkHeroPlatformsCollision();
    manager.checkHeroPlatformsCollision();
    // Two extra calls add a single test, so the second chance is used up by the first of them.
    EXPECT_EQ(probe.heroTests, 2);
}

}  // namespace
