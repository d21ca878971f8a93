/*
 * Puts the cat at chosen points in the volcano levels and checks where each level's camera lets
 * the view go. A test starts one camera with startWith, moves the cat with watch, and then reads
 * the view, its margins or its current area. The calls to watch build on each other, because the
 * area that earlier positions led into decides what the next one does. Adding, dropping or
 * reordering one can therefore change later results.
 */
#include <optional>
#include <tuple>

#include "levels/cameras/world5_cameras.hpp"
#include "support/area_camera_test.hpp"

namespace {

using VolcanoCameraTest = AreaCameraTest;

TEST_F(VolcanoCameraTest, TheRoadOfLevel33HasTwoHigherStretches) {
    const AreaCamera& view = startWith<Level5_1Camera>(220, 60);
    watch(600, 800, 1);
    EXPECT_EQ(view.y + view.HEIGHT, 880);
    // A top written as a difference is the road's bottom line less the view's height of 216, so
    // 880 gives 664 and 800 gives 584. The heights 700 and 704, and 730 and 736, close in on where
    // the view changes.
    for (const auto& [x, y, top] : {std::tuple{2000, 660, 512.0}, {2000, 700, 512.0}, {2000, 704, 880.0 - 216},
                                    {3000, 715, 800.0 - 216}, {3000, 730, 800.0 - 216}, {3000, 736, 880.0 - 216}}) {
        watch(x, y);
        EXPECT_EQ(view.y, top) << x << ", " << y;
    }
}

TEST_F(VolcanoCameraTest, TheBoundsOfLevel36SlideAndStopOnTheirMarks) {
    AreaCamera& view = startWith<Level5_4Camera>(140, 45);
    watch(300, 500, 2);
    EXPECT_EQ(view.TOP_MARGIN, 16);
    EXPECT_EQ(view.BOTTOM_MARGIN, 560);
    EXPECT_EQ(view.RIGHT_MARGIN, 960);

    watch(600, 300, 2);
    EXPECT_EQ(view.LEFT_MARGIN, 400);
    EXPECT_EQ(view.BOTTOM_MARGIN, 555);
    watch(600, 300, 34);
    EXPECT_EQ(view.BOTTOM_MARGIN, 385);
    // The bound slides 5 px per update: 34 updates took it from 555 to 385. A full step would now
    // reach 380, so this one is cut short at 384.
    watch(1000, 300, 1);
    EXPECT_EQ(view.BOTTOM_MARGIN, 384);

    watch(1800, 300, 20);
    EXPECT_EQ(view.BOTTOM_MARGIN, 574);
    watch(1800, 300, 1);
    EXPECT_EQ(view.BOTTOM_MARGIN, 576);

    watch(1000, 300, 1);
    watch(800, 400, 2);
    EXPECT_EQ(view.area.current(), Level5_4Camera::Start);
    EXPECT_EQ(view.BOTTOM_MARGIN, 560);
}

TEST_F(VolcanoCameraTest, TheTownsTopFloorFallsToTheBottomOneOnlyFromItsEnds) {
    const AreaCamera& view = startWith<Level5_5Camera>(140, 52);
    watch(600, 760, 1);
    EXPECT_EQ(view.y + view.HEIGHT, 784);
    // Up the zig-zag: each climb reaches the line 32 px below the view's top.
    for (const auto& [x, y] : {std::pair{1100, 560}, {900, 390}, {1100, 250}}) watch(x, y);
    EXPECT_EQ(view.y + view.HEIGHT, 272);

    watch(1000, 300);
    EXPECT_EQ(view.y, 352 - view.HALF_HEIGHT);
    watch(1100, 250);
    watch(600, 260);
    watch(600, 640);
    EXPECT_EQ(view.area.current(), Level5_5Camera::Falling);
    watch(600, 660);
    EXPECT_EQ(view.y + view.HEIGHT, 784);
}

TEST_F(VolcanoCameraTest, OnEveryScreenTheTownsViewClimbsWithTheCatFromFloorToFloor) {
    for (const ScreenSize screen : CommonScreens) {
        const ScreenOfSize size(screen.width, screen.height);
        const AreaCamera& view = startWith<Level5_5Camera>(140, 52);
        watch(1180, 768);
        // Out of the first chimney on to the second floor, then up the two chimneys beyond, as the cat climbs them.
        for (const auto& [x, y] :
             {std::pair{1165, 576}, {332, 576}, {332, 520}, {387, 444}, {420, 416}, {1140, 416}, {1100, 282}, {1158, 240}}) {
            watch(x, y, 1500);  // long enough for the view to catch up with a walk along a whole floor
            // Touching the view is enough here; the cat need not be wholly inside it. The factor
            // 1.0 makes doubles of x and y, since braces reject narrowing from an int variable.
            EXPECT_TRUE(view.getCameraRect().intersects({1.0 * x, 1.0 * y, Hero::Size, Hero::Size}))
                << screen.width << " at " << x << "," << y;
        }
    }
}

TEST_F(VolcanoCameraTest, TheKeyDoorOfLevel38HoldsTheViewShortOfTheShaft) {
    const AreaCamera& view = startWith<Level5_6Camera>(200, 40);
    watch(300, 380);
    watch(900, 500);
    EXPECT_EQ(view.RIGHT_MARGIN, 560);
    EXPECT_LE(view.x + view.WIDTH, 560);

    Utils.Slot.doorUnlocked[5] = true;
    // With the door open the view passes 560, but it stays centred on 1008 while the cat is
    // already at x 1100.
    watch(1100, 500, 600);
    EXPECT_DOUBLE_EQ(view.x, 1008 - view.HALF_WIDTH);
    watch(1100, 200);
    watch(1600, 200);
    EXPECT_GT(view.x, 1008);
}

TEST_F(VolcanoCameraTest, TheDragonsClimbIsHeldUntilTheChaseIsCued) {
    const AreaCamera& view = startWith<Level5_8Camera>(200, 76);
    watch(900, 600);
    EXPECT_DOUBLE_EQ(view.x, 256 - view.HALF_WIDTH);

    cueCamera(*level, CameraCue::Chase);
    cueCamera(*level, CameraCue::Chase);
    watch(1400, 400, 600);
    EXPECT_GT(view.x, 1100);
    // The view's centre settles 40 px above the cat's middle: 400, plus 8 for half the cat, less
    // 40 is 368.
    EXPECT_NEAR(view.y + view.HALF_HEIGHT, 400 + 8 - 40, 1);
}

TEST_F(VolcanoCameraTest, ANarrowViewFollowsTheCatUpTheDragonsClimb) {
    const ScreenOfSize narrow(1280, 720);
    const AreaCamera& view = startWith<Level5_8Camera>(200, 76);
    // The two walls are 400 px apart, so a view narrower than 384 cannot show both without moving.
    ASSERT_LT(view.WIDTH, 384);
    // The throat's two walls, where the cat climbs.
    for (const double x : {40.0, 440.0}) {
        watch(x, 1000);
        EXPECT_LE(view.x, x) << x;
        EXPECT_GE(view.x + view.WIDTH, x + hero().WIDTH) << x;
    }
}

TEST_F(VolcanoCameraTest, OnEveryScreenTheCatDropsFromLevel35sUpperRoadIntoAHollowInSight) {
    for (const ScreenSize screen : CommonScreens) {
        const ScreenOfSize size(screen.width, screen.height);
        startWith<Level5_3Camera>(180, 40);
        // The result is ignored, as this walk only brings the cat and the view to x 1700.
        lostOnTheWay({{1700, 400}}, 6);
        watch(1700, 288);
        // Off the upper road's end, falling as fast as a cat falls, to the floor of the hollow below.
        const std::optional<Point> lost = lostOnTheWay({{1929, 288}, {1929, 448}}, 3);
        // The message is built only when the check fails, so lost is dereferenced only when it
        // holds a point.
        EXPECT_FALSE(lost) << screen.width << "x" << screen.height << " at " << lost->x << "," << lost->y;
    }
}

}  // namespace
