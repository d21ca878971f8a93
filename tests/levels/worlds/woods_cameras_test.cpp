#include <optional>

#include "levels/cameras/world1_cameras.hpp"
#include "support/area_camera_test.hpp"

namespace {

using WoodsCameraTest = AreaCameraTest;

TEST_F(WoodsCameraTest, OnEveryScreenTheWheelsViewKeepsTheCatInSightUpToTheTreetopsBell) {
    for (const ScreenSize screen : CommonScreens) {
        const ScreenOfSize size(screen.width, screen.height);
        startWith<Level4Camera>(160, 26);
        watch(300, 400);
        // Up the climb to the treetops, over them to the wheel, and the leap from its top towards the bell.
        const std::optional<Point> lost =
            lostOnTheWay({{400, 400}, {400, 140}, {1200, 140}, {1850, 52}, {1950, 28}, {2050, 120}});
        EXPECT_FALSE(lost) << screen.width << "x" << screen.height << " at " << lost->x << "," << lost->y;
    }
}

TEST_F(WoodsCameraTest, AShortViewRisesOutOfItsFrameWithALeapingCatButShowsNoMoreThanTheUsualView) {
    struct Case {
        ScreenSize screen;
        double catY;
        double viewTop;
        bool swims = false;
    };
    // The frame's bottom line is 400; the usual view's top is then 184, and a 154-high view's is 246.
    const Case cases[] = {
        {DesktopScreen, 150, 184},       // the usual view holds its frame
        {{2400, 1080}, 300, 246},        // on the floor, in the frame
        {{2400, 1080}, 220, 204},        // a leap: a tile of room over the cat's head
        {{2400, 1080}, 150, 184},        // higher still: no further than the usual view
        {{2400, 1080}, 370, 246},        // low in the frame
        {{2400, 1080}, 370, 248, true},  // as low, swimming: a tile of water under it to sink into
    };
    for (const Case& shot : cases) {
        const ScreenOfSize size(shot.screen.width, shot.screen.height);
        startWith<FlatLevelCamera>(60, 26, 400.0);
        hero().IS_IN_WATER = shot.swims;
        watch(500, shot.catY);
        EXPECT_EQ(camera().yPos(), shot.viewTop)
            << shot.screen.width << "x" << shot.screen.height << " at " << shot.catY;
    }
}

}  // namespace
