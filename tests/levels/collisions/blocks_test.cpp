/*
 * Checks bricks, ice blocks, hot bricks and rings of coins by placing them in a level and letting
 * the cat walk into them or wait on them. The results are read from the level's tile grid, the
 * objects still alive, the sounds played and the coins collected. Several tests call melt or reset
 * themselves to bring an object into the state in question.
 */
#include "entities/particles/particles_manager.hpp"
#include "levels/collisions/blocks/hot_brick_collision.hpp"
#include "levels/collisions/blocks/ice_block_collision.hpp"
#include "levels/collisions/coins_circle_collision.hpp"
#include "levels/items/coins.hpp"
#include "support/particles.hpp"
#include "support/placed_object_test.hpp"

namespace {

class BlocksTest : public PlacedObjectTest {};

TEST_F(BlocksTest, OnlyTheBigCatAtARunBreaksBricks) {
    const struct {
        Cat cat;
        bool runs;
        bool breaks;
    } cases[] = {{Cat::Big, true, true}, {Cat::Big, false, false}, {Cat::Grey, true, false}};
    for (const auto& [cat, runs, breaks] : cases) {
        startWith({{"SmallBrickScript", "", 160, OnFloor},
                   {"SmallBrickScript2", "", 96, 96},
                   {"GroupScript", "", 0, 0, 200, 208}},
                  cat);
        // Either way RIGHT is what is held down, so the same release fits both.
        runs ? run(RIGHT) : hold(RIGHT);
        step(120);
        release(RIGHT);
        EXPECT_EQ(cellAt(160, OnFloor), breaks ? TileValue::Empty : TileValue::Solid);
        // The sum is compared with a bool: a broken brick plays exactly one of the two sounds, a
        // whole one neither.
        EXPECT_EQ(timesPlayed("brick_destroyed_1") + timesPlayed("brick_destroyed_2"), breaks);
        EXPECT_EQ(cellAt(96, 96), TileValue::Ceiling);

        // Its group does not bring it back.
        for (const double x : {1000, 48}) {
            placeHero(x, OnFloor);
            step();
        }
        EXPECT_EQ(all<SmallBrickCollision>().size(), breaks ? 1u : 2u);
    }
}

TEST_F(BlocksTest, AnIceBlockMeltsAwayAndFreesItsCoins) {
    startWith({{"IceBigBlockCollisionScript", "", 128, OnFloor - 16},
               {"CoinScript", "", 140, OnFloor - 4},
               {"IceSmallBlockCollisionScript", "", 176, OnFloor},
               {"CoinScript", "", 176, OnFloor},
               {"SmallBrickScript", "", 208, OnFloor},
               {"PotScript", "", 240, FloorY - 24}});
    step();
    screenshot("blocks");
    the<IceBlockCollision>().melt();
    step(10);
    // A second call during the melting must neither start it over nor repeat the sound: the ice
    // still goes 40 frames after the first call.
    the<IceBlockCollision>().melt();
    EXPECT_EQ(10 + stepUntil([&] { return cellAt(144, OnFloor) != TileValue::Ice; }), 40);
    EXPECT_EQ(timesPlayed("ice_melt"), 1);
    EXPECT_EQ(all<IceBlockCollision>().size(), 1u);

    walkPast(190);
    // One coin is worth 2, so this is the coin from the melted block alone.
    EXPECT_EQ(Utils.PlayerCoins, 2) << "the other coin is still frozen";
}

TEST_F(BlocksTest, AHotBrickBurnsOnlyWhileItGlows) {
    // The object's name sets how long the brick stays cool: "brick_1" gives the cat 130 frames
    // more than "brick".
    for (const auto& [name, coolFrames] : {std::pair{"brick", 189}, {"brick_1", 319}}) {
        startWith(
            {{"HotSmallBrickScript", name, 128, OnFloor}, {"HotMediumBrickScript", "brick_1", 176, OnFloor - 16}});
        // The cat stands on top of the brick from the start, so the wait until it is hurt measures
        // the cool time.
        placeHero(128, OnFloor - 16);
        EXPECT_NEAR(stepUntilHurt(), coolFrames, 3);
        screenshot(std::string("hot_") + name);
    }
}

TEST_F(BlocksTest, ACooledBrickStaysSolidAndHarmless) {
    startWith({{"HotMediumBrickScript", "", 128, OnFloor - 16}});
    step(200);
    auto& brick = the<HotBrickCollision>();
    brick.melt();
    // A reset must not heat the brick again once it has been cooled.
    brick.reset();
    placeHero(140, OnFloor - 32);
    step(45);
    EXPECT_EQ(particlesOf(*level->topParticlesManager, VaporParticleSprite).size(), 3u);
    // With the 45 frames before it, this outlasts the longer cool time of about 319 in the test
    // above, so a brick that could still glow would have hurt the cat.
    step(400);
    screenshot("hot_cooled");
    EXPECT_FALSE(isHurt());
    EXPECT_EQ(hero().yPos, OnFloor - 32);
}

TEST_F(BlocksTest, ARingOfCoinsTurnsIntoTheCatAndKeepsItsGaps) {
    startWith({{"CircularCoinsScript", "ring_1", 160, 168, 60, 60}});
    const auto& coins = the<CoinsCircleCollision>().coins;
    ASSERT_EQ(coins.size(), 8u);
    EXPECT_NE(dynamic_cast<DarkCoinItem*>(coins[0]), nullptr);
    step(20);
    screenshot("coin_ring");
    EXPECT_LT(coins[0]->centre().x, 160) << "clockwise: from the bottom to the left";

    placeHero(152, OnFloor);
    // A collected coin leaves an empty slot and the others keep their index, which is what
    // preserves the gap: coin 4 still circles at a radius of 60 / 2 = 30.
    stepUntil([&] { return !coins[1]; });
    EXPECT_NEAR(distance(coins[4]->centre(), {160, 168}), 30, 1e-6);
    step(600);
    // Seven coins are worth 2 and the dark one 4, which makes 18.
    EXPECT_EQ(Utils.PlayerCoins, 7 * 2 + 4);
    EXPECT_TRUE(coins.begin() == coins.end());
}

}  // namespace
