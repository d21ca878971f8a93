#include "levels/cameras/world6_cameras.hpp"
#include "support/area_camera_test.hpp"
#include "utils.hpp"

namespace {

using JungleCameraTest = AreaCameraTest;

TEST_F(JungleCameraTest, TheHollowTreeHoldsTheViewUntilTheCatIsAtItsCrown) {
    const AreaCamera& view = startWith<Level6_1Camera>(160, 28);
    watch(300, 368, 1);
    EXPECT_EQ(view.y + view.HEIGHT, 416);
    watch(1140, 368, 600);
    EXPECT_EQ(view.area.current(), Level6_1Camera::Shaft);
    EXPECT_EQ(view.x, 1120 - view.HALF_WIDTH);
    // Held on the shaft whatever the cat's x, until it climbs out or walks back.
    watch(1180, 300);
    EXPECT_EQ(view.x, 1120 - view.HALF_WIDTH);
    watch(1160, 128);
    EXPECT_EQ(view.area.current(), Level6_1Camera::Canopy);
    watch(1600, 300);
    EXPECT_EQ(view.BOTTOM_MARGIN, 432);
    EXPECT_EQ(view.y + view.HEIGHT, 432);
    // Back on the branches the low bound stays.
    watch(1400, 150);
    EXPECT_EQ(view.area.current(), Level6_1Camera::Canopy);
    EXPECT_EQ(view.BOTTOM_MARGIN, 432);
}

TEST_F(JungleCameraTest, TheShaftOfLevel44IsEnteredFromItsBoxAndLeftOnlyToTheRightWhenLow) {
    const AreaCamera& view = startWith<Level6_4Camera>(160, 40);
    watch(400, 300, 2);
    EXPECT_EQ(view.RIGHT_MARGIN, 1072);
    // Low in the shaft but not at its right side: neither back to the start nor up to the top.
    watch(640, 460);
    EXPECT_EQ(view.area.current(), Level6_4Camera::Shaft);
    EXPECT_EQ(view.x, 624 - view.HALF_WIDTH);
    watch(700, 400);
    EXPECT_EQ(view.area.current(), Level6_4Camera::Shaft);
    watch(800, 400, 1);
    EXPECT_EQ(view.area.current(), Level6_4Camera::Start);

    watch(640, 460, 2);
    watch(640, 240, 2);
    EXPECT_EQ(view.area.current(), Level6_4Camera::Top);
    EXPECT_EQ(view.RIGHT_MARGIN, level->levelData->RIGHT_MARGIN);
    // The last stretch's band is set by half the width, not half the height.
    watch(1200, 200);
    EXPECT_EQ(view.y, 304 - view.HALF_WIDTH);
    watch(1000, 200, 1);
    EXPECT_EQ(view.area.current(), Level6_4Camera::Top);
}

TEST_F(JungleCameraTest, OnEveryScreenTheCatClimbsLevel44sShaftWithoutLeavingIt) {
    for (const ScreenSize screen : CommonScreens) {
        const ScreenOfSize size(screen.width, screen.height);
        const AreaCamera& view = startWith<Level6_4Camera>(160, 40);
        watch(640, 460);
        // On the shaft's right wall, low and then high up, and out at its top.
        watch(756, 460);
        EXPECT_EQ(view.area.current(), Level6_4Camera::Shaft) << screen.width;
        watch(756, 230, 2);
        EXPECT_EQ(view.area.current(), Level6_4Camera::Top) << screen.width;
        EXPECT_EQ(view.RIGHT_MARGIN, level->levelData->RIGHT_MARGIN) << screen.width;
    }
}

TEST_F(JungleCameraTest, TheSwampsLastFramingHoldsOnTheWayBackUntilTheStart) {
    const AreaCamera& view = startWith<Level6_3Camera>(200, 50);
    watch(1400, 500);
    EXPECT_EQ(view.BOTTOM_MARGIN, 624);
    watch(2500, 300);
    EXPECT_EQ(view.y, 528 - view.HEIGHT);
    watch(1300, 100);
    EXPECT_EQ(view.y, 528 - view.HEIGHT);
    watch(1200, 100);
    EXPECT_EQ(view.BOTTOM_MARGIN, level->levelData->BOTTOM_MARGIN);
    EXPECT_LT(view.y, 528 - view.HEIGHT);
}

TEST_F(JungleCameraTest, TheGatehouseStopsAtItsLastDoorUntilThatDoorIsOpen) {
    Utils.Slot.doorUnlocked[8] = false;
    const AreaCamera& view = startWith<Level6_6Camera>(120, 50);
    watch(300, 240, 2);
    EXPECT_EQ(view.RIGHT_MARGIN, 448);
    Utils.Slot.doorUnlocked[8] = true;
    watch(300, 240, 1);
    EXPECT_EQ(view.RIGHT_MARGIN, level->levelData->RIGHT_MARGIN);

    watch(700, 240);
    watch(900, 400);
    EXPECT_EQ(view.LEFT_MARGIN, 144);
    EXPECT_EQ(view.y, 544 - view.HALF_WIDTH);
    watch(1100, 400, 1);
    EXPECT_EQ(view.LEFT_MARGIN, level->levelData->LEFT_MARGIN);
    Utils.Slot.doorUnlocked[8] = false;
}

}  // namespace

TEST_F(JungleCameraTest, TheLastHallDropsWithTheCatDownThePitAndRunsOnlyOnceTheEyeRoars) {
    const AreaCamera& view = startWith<Level6_8Camera>(250, 76);
    watch(200, 224);
    EXPECT_EQ(view.y + view.HEIGHT, 272);
    // The pit takes over as soon as the cat begins to sink out of the view, not only from y 288.
    watch(600, 260, 1);
    EXPECT_EQ(view.area.current(), Level6_8Camera::Pit);
    watch(700, 600);
    EXPECT_EQ(view.x, 728 - view.HALF_WIDTH);
    EXPECT_EQ(view.LEFT_MARGIN, 728 - view.HALF_WIDTH);
    watch(800, 976);
    EXPECT_EQ(view.y, 984 - view.HALF_HEIGHT + 32);
    watch(1400, 976);
    EXPECT_EQ(view.x, 728 - view.HALF_WIDTH);
    cueCamera(*level, CameraCue::Chase);
    watch(3900, 976, 1500);
    EXPECT_EQ(view.x + view.WIDTH, 3840);
}

TEST_F(JungleCameraTest, OnEveryScreenTheLastHallsPitKeepsTheCatInViewFromWallToWall) {
    for (const ScreenSize screen : CommonScreens) {
        const ScreenOfSize size(screen.width, screen.height);
        startWith<Level6_8Camera>(250, 76);
        watch(600, 224);
        // Down into the pit, to the nook in its right wall and back to its left side.
        const std::optional<Point> lost = lostOnTheWay({{770, 520}, {906, 520}, {560, 520}});
        EXPECT_FALSE(lost) << screen.width << "x" << screen.height << " at " << lost->x << "," << lost->y;
    }
}
