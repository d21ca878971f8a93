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

}  // namespace
