/*
 * Puts fire bars, cannons and icicles near a cat that mostly stands still, and measures how many
 * frames pass until it is hurt or a sound is played. Level numbers are set before each start,
 * because cannon timing and icicle reach depend on them.
 */
#include "entities/bullets/bullets_manager.hpp"
#include "levels/collisions/hazards/icicle_collision.hpp"
#include "support/placed_object_test.hpp"

namespace {

class HazardsTest : public PlacedObjectTest {};

TEST_F(HazardsTest, AFireBarSweepsFromItsPointerInItsOwnDirection) {
    // The cat stands under the hub: a quarter turn away one way, and three quarters the other.
    const struct {
        const char* name;
        double pointerX;
        int frames;
    } cases[] = {{"bar", 190, 50}, {"bar", 130, 176}, {"bar_1", 130, 50}};
    // The cat's middle is at x 160, straight below the hub. A bar turns clockwise unless its name
    // ends in _1: from the right that is a quarter turn down, from the left it goes over the top
    // first, and bar_1 takes the short way from the left.
    for (const auto& [name, pointerX, frames] : cases) {
        startWith({{"FireBrickScript", name, 160, 152},
                   {"CircularRayScript", "", 160, 152, 100, 100},
                   {"AiScript1", "", pointerX, 150}});
        placeHero(152, OnFloor);
        EXPECT_NEAR(stepUntilHurt(), frames, 4);
        screenshot("fire_circle");
    }
}

TEST_F(HazardsTest, TheTwoInnerBallsAreHarmless) {
    startWith({{"FireBrickScript", "", 56, 200}, {"CircularRayScript", "", 56, 200, 38, 38}});
    // The cases above differ by half a turn, 176 - 50 = 126 frames, so 260 frames cover a full
    // turn of about 252 with the hub right on the cat.
    step(260);
    EXPECT_FALSE(isHurt());
}

TEST_F(HazardsTest, ACannonFiresTheWayItFacesOnItsLevelsBeat) {
    for (const auto& [levelNumber, beat] : {std::pair{43, 156}, {46, 96}}) {
        Utils.CurrentLevel = levelNumber;
        startWith({{"WallCannonScript1", "", 264, 200}, {"WallCannonScript1", "", 24, 120, 0, 0, -1}});
        stepUntil([&] { return timesPlayed("fire_ball") > 0; });
        // The log is emptied after the first shot, so the next wait measures the gap between two
        // shots rather than the delay after the start.
        platform.audio.effects.clear();
        EXPECT_EQ(stepUntil([&] { return timesPlayed("fire_ball") > 0; }), beat);
        screenshot("cannons");
        EXPECT_EQ(level->bulletsManager->slots()[1].xVel, 1);
        stepUntilHurt();
    }
}

TEST_F(HazardsTest, AnIcicleShakesLooseOnlyForACatNearBelow) {
    const struct {
        int levelNumber;
        Point icicle;
        bool falls;
    } cases[] = {
        {1, {128, 96}, true},       {1, {130, 96}, false}, {1, {128, 64}, false},
        {1, {128, OnFloor}, false}, {32, {70, 96}, false}, {32, {65, 96}, true},
    };
    // With the cat at x 48, an icicle 80 pixels to the side falls and one at 82 does not. On level
    // 32 the reach is shorter: 17 pixels is enough, 22 is too far.
    for (const auto& [levelNumber, icicle, falls] : cases) {
        Utils.CurrentLevel = levelNumber;
        startWith({{"BigIcycleScript", "", icicle.x, icicle.y}});
        step(100);
        EXPECT_EQ(timesPlayed("ice_impact"), falls) << icicle.x << "," << icicle.y;
    }
}

TEST_F(HazardsTest, AnIcicleBreaksOnTheCatAndGrowsBackOutOfView) {
    startWith(
        {{"BigRockIcicleScript", "", 48, 96}, {"BigIcycleScript", "", 240, 96}, {"GroupScript", "", 0, 0, 100, 200}});
    screenshot("icicles");
    const int frames = stepUntilHurt();
    EXPECT_NEAR(frames, 1 + 36 + 21, 1);
    EXPECT_EQ(timesPlayed("ice_impact"), 0);

    stepUntil([&] { return !isHurt(); });
    // Moving the cat away takes the group at x 0 to 100 out of view, which puts the broken icicle
    // back. Equal timing on the second fall shows that its state was reset along with its
    // position.
    placeHero(1000, OnFloor);
    step();
    EXPECT_EQ(the<IcicleCollision>().position(), (Point{48, 96}));
    placeHero(48, OnFloor);
    EXPECT_NEAR(stepUntilHurt(), frames, 1);
}

}  // namespace
