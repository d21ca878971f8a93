/*
 * Checks how the snowfield cameras pass from one area to another and which margins they leave
 * behind. A test places the cat, lets the view settle over many frames, then reads the area, the
 * margins or the view's edges; cues stand in for the cutscenes that would send them. The order of
 * the placements matters, since the same spot can give another view depending on the area the
 * camera came from.
 */
#include <optional>

#include "levels/cameras/world4_cameras.hpp"
#include "support/area_camera_test.hpp"

namespace {

class SnowfieldCameraTest : public AreaCameraTest {
protected:
    /// As `watch`, with the cat in an updraft or out of one.
    void watchIn(bool isInUpdraft, double x, double y, int frames = 400) {
        // The flag stays set after the call, so a later plain watch would keep the last value.
        hero().IS_IN_AIR = isInUpdraft;
        watch(x, y, frames);
    }

    double bottom(const AreaCamera& view) const { return view.y + view.HEIGHT; }
};

TEST_F(SnowfieldCameraTest, OnlyTheUpdraftTakesTheViewBetweenTheLakeAndTheRidge) {
    const AreaCamera& view = startWith<Level4_1Camera>(180, 40);
    const double levelLeft = view.LEFT_MARGIN;
    watchIn(false, 1060, 480);
    EXPECT_EQ(bottom(view), 544);

    watchIn(true, 1060, 200);
    EXPECT_EQ(view.area.current(), Level4_1Camera::Updraft);
    EXPECT_EQ(view.TOP_MARGIN, 64);
    EXPECT_EQ(view.LEFT_MARGIN, 816);

    // Out of the updraft the view settles with its bottom at 368, but the left margin of 816 set
    // by the updraft remains.
    watchIn(false, 1180, 300);
    EXPECT_EQ(bottom(view), 368);
    EXPECT_EQ(view.LEFT_MARGIN, 816);
    watchIn(false, 1140, 300);
    EXPECT_EQ(view.area.current(), Level4_1Camera::Ridge);
    watchIn(true, 1140, 300);
    EXPECT_EQ(view.area.current(), Level4_1Camera::Updraft);

    watchIn(true, 1000, 400);
    // One frame outside the updraft at this height is enough to return to the snowfield. That
    // restores the left margin, while the top margin stays at 64.
    watchIn(false, 1000, 400, 1);
    EXPECT_EQ(view.area.current(), Level4_1Camera::Snowfield);
    EXPECT_EQ(view.LEFT_MARGIN, levelLeft);
    EXPECT_EQ(view.TOP_MARGIN, 64);
}

TEST_F(SnowfieldCameraTest, TheFarmRoadStopsAt1200UntilTheCatHasClimbed) {
    const AreaCamera& view = startWith<Level4_4Camera>(160, 30);
    const double levelRight = view.RIGHT_MARGIN;
    watch(1300, 300);
    EXPECT_EQ(view.RIGHT_MARGIN, 1200);
    EXPECT_LE(view.x + view.WIDTH, 1200);

    watch(800, 180);
    EXPECT_EQ(view.y, 64);
    EXPECT_EQ(view.RIGHT_MARGIN, levelRight);
    // The cat is low again, yet the area stays Heights: the climb opens the road for good.
    watch(1100, 400);
    EXPECT_EQ(view.area.current(), Level4_4Camera::Heights);
}

TEST_F(SnowfieldCameraTest, TheMeetingIsFramedOnlyFromTheUpperStretch) {
    const AreaCamera& view = startWith<Level4_2Camera>(120, 40);
    watch(600, 520);
    // In the lower stretch the cue is ignored, and the area does not change.
    cueCamera(*level, CameraCue::Center);
    EXPECT_EQ(view.area.current(), Level4_2Camera::Lower);

    watch(960, 340);
    watch(1100, 300);
    EXPECT_EQ(bottom(view), 336);
    cueCamera(*level, CameraCue::Center);
    // The cat goes far right and up, but the framed view holds still until it is released.
    watch(1500, 100);
    EXPECT_EQ(view.x, 1176 - view.HALF_WIDTH);
    EXPECT_EQ(bottom(view), 336);
    cueCamera(*level, CameraCue::Uncenter);
    EXPECT_EQ(view.area.current(), Level4_2Camera::Upper);
}

TEST_F(SnowfieldCameraTest, TheSnowmenShowCentresOnThePotOnce) {
    const AreaCamera& view = startWith<Level4_9Camera>(80, 40);
    cueCamera(*level, CameraCue::Uncenter);
    EXPECT_EQ(view.area.current(), Level4_9Camera::Walk);
    watch(300, 496);
    cueCamera(*level, CameraCue::Center);
    // A repeated cue changes nothing; the pan still ends on the pot within 121 frames.
    cueCamera(*level, CameraCue::Center);
    watch(300, 496, 121);
    EXPECT_EQ(view.x, 408 - view.HALF_WIDTH);
    EXPECT_EQ(bottom(view), 528);
    cueCamera(*level, CameraCue::Uncenter);
    watch(1000, 496);
    EXPECT_GT(view.x, 408);
}

TEST_F(SnowfieldCameraTest, OnEveryScreenTheCatShootsUpTheFirstPoolsSpoutInSight) {
    for (const ScreenSize screen : CommonScreens) {
        // The size is set before the camera is created and has to stay in scope while the cat is
        // followed.
        const ScreenOfSize size(screen.width, screen.height);
        startWith<Level4_7Camera>(80, 30);
        watch(420, 288);
        // This only brings the cat to the foot of the spout, so its result is not used.
        lostOnTheWay({{560, 380}}, 3);
        // Up the spout as fast as the water throws the cat.
        const std::optional<Point> lost = lostOnTheWay({{600, 380}, {600, 190}}, 4);
        // The message is built only on failure, so lost is read only when it holds a point.
        EXPECT_FALSE(lost) << screen.width << "x" << screen.height << " at " << lost->x << "," << lost->y;
    }
}

}  // namespace
