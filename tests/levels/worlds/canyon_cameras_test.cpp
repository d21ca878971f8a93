#include "levels/cameras/world3_cameras.hpp"
#include "support/area_camera_test.hpp"

namespace {

using CanyonCameraTest = AreaCameraTest;

TEST_F(CanyonCameraTest, TheClimbOfLevel17KeepsItsBoundInTheFrameThatReachesTheSummit) {
    // From the floor up the shaft to the rim, then along to the climb, where the view stays left of 1952.
    const auto climb = [&](double x) -> AreaCamera& {
        AreaCamera& view = startWith<Level3_1Camera>(150, 55);
        for (const auto& [atX, atY] : {std::pair{300.0, 860.0}, {1000, 700}, {1300, 300}, {x, 300}}) watch(atX, atY);
        EXPECT_EQ(view.area.current(), Level3_1Camera::Climb);
        return view;
    };

    // A view that lags behind the cat still holds the bound after the summit's entry has opened it.
    AreaCamera& lagging = climb(1650);
    ASSERT_LT(lagging.xPos() + lagging.WIDTH, 1952);
    watch(1650, 170, 1);
    EXPECT_EQ(lagging.area.current(), Level3_1Camera::Summit);
    EXPECT_EQ(lagging.RIGHT_MARGIN, 1952);
    watch(1650, 170);
    EXPECT_EQ(lagging.RIGHT_MARGIN, 1952);

    // A view pressed against the bound, as it is where the cat climbs up to the mesa, lets the bound go.
    AreaCamera& pressed = climb(1900);
    watch(1900, 170, 1);
    EXPECT_EQ(pressed.area.current(), Level3_1Camera::Summit);
    EXPECT_EQ(pressed.RIGHT_MARGIN, level->levelData->RIGHT_MARGIN);
}

TEST_F(CanyonCameraTest, OnEveryScreenTheMinesViewLetsGoOfItsStartBeforeTheCatWalksOutOfIt) {
    for (const ScreenSize screen : CommonScreens) {
        const ScreenOfSize size(screen.width, screen.height);
        startWith<Level3_2Camera>(150, 95);
        watch(200, 1408);
        const std::optional<Point> lost = lostOnTheWay({{900, 1408}});
        EXPECT_FALSE(lost) << screen.width << "x" << screen.height << " at " << lost->x;
    }
}

}  // namespace
