#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>

#include "base/numbers.hpp"
#include "entities/hero.hpp"
#include "levels/cameras/world2_cameras.hpp"
#include "support/area_camera_test.hpp"

namespace {

class SeasideCameraTest : public AreaCameraTest {
protected:
    /// Moves the cat down at a falling speed, as the camera sees a slide down a wall.
    void slideDown(double x, double fromY, double toY) {
        hero().yVel = 2;
        for (double y = fromY; y <= toY; y += hero().yVel) watch(x, y, 1);
        hero().yVel = 0;
        watch(x, toY, 60);
    }

    /// Moves the cat from point to point at a swimmer's pace, one frame at a time.
    void swimThrough(std::initializer_list<Point> points) {
        Point at{hero().xPos, hero().yPos};
        for (const Point to : points) {
            const int frames = std::max(1, truncToInt(std::abs(to.x - at.x) / 1.5));
            for (int frame = 1; frame <= frames; ++frame) {
                const double y = at.y + (to.y - at.y) * frame / frames;
                hero().yVel = y - hero().yPos;
                watch(at.x + (to.x - at.x) * frame / frames, y, 1);
            }
            at = to;
        }
        hero().yVel = 0;
    }

    /// The cat wholly inside the view.
    bool sees(Point cat) {
        const Rect seen = camera().getCameraRect();
        return seen.contains(cat) && seen.contains(cat + Point{Hero::Size - 1, Hero::Size - 1});
    }
};

TEST_F(SeasideCameraTest, TheCliffsShaftLetsTheViewDownWithACatThatGoesBackToTheShore) {
    // Up the shaft beside the cliff to its top, then down again some other way.
    const auto climbToCliffTop = [&] {
        startWith<Level2_7Camera>(160, 28);
        for (const Point at : {Point{700, 288}, Point{800, 272}, Point{830, 150}, Point{880, 112}}) watch(at.x, at.y);
    };

    climbToCliffTop();
    slideDown(829, 112, 272);
    EXPECT_TRUE(sees({829, 272})) << "slid down the cliff's face: the view's top is " << camera().y;

    climbToCliffTop();
    for (const Point at : {Point{810, 272}, Point{648, 288}}) watch(at.x, at.y);
    EXPECT_TRUE(sees({648, 288})) << "walked off the shaft's foot: the view's top is " << camera().y;
}

TEST_F(SeasideCameraTest, OnEveryScreenTheHeadlandsViewGoesDownWithTheDivingCatToTheDepths) {
    Utils.Slot.doorUnlocked[1] = true;
    for (const ScreenSize screen : CommonScreens) {
        const ScreenOfSize size(screen.width, screen.height);
        const AreaCamera& view = startWith<Level2_6Camera>(160, 33);
        watch(300, 240);
        watch(400, 240);
        // Strokes out into the bay and down under the headland, as a player swims it.
        watch(522, 369, 1);
        swimThrough({{564, 343}, {592, 390}, {633, 364}, {668, 467}, {695, 448}, {726, 471}, {800, 410}, {845, 382},
                     {866, 398}, {906, 374}, {930, 399}, {970, 374}, {995, 399}, {1010, 385}});
        watch(1010, 385);
        EXPECT_EQ(view.y, std::min(408.0 - view.HALF_HEIGHT, 528.0 - view.HEIGHT)) << screen.width;
    }
    Utils.Slot.doorUnlocked[1] = false;
}

TEST_F(SeasideCameraTest, OnEveryScreenTheLagoonsViewFollowsTheCatFromItsBedToTheHollowStem) {
    for (const ScreenSize screen : CommonScreens) {
        const ScreenOfSize size(screen.width, screen.height);
        startWith<Level2_1Camera>(120, 25);
        watch(700, 240);
        hero().IS_IN_WATER = true;
        // Into the lagoon and down to its bed, up out of the water, and the leap into the stem's hollow above it.
        const std::optional<Point> lost =
            lostOnTheWay({{1250, 250}, {1300, 360}, {1420, 280}, {1408, 240}, {1428, 194}, {1440, 176}});
        EXPECT_FALSE(lost) << screen.width << "x" << screen.height << " at " << lost->x << "," << lost->y;
    }
}

TEST_F(SeasideCameraTest, OnEveryScreenTheChasesLastScreenIsAllWithinTheCatsReach) {
    Utils.Slot.doorUnlocked[2] = true;
    for (const ScreenSize screen : CommonScreens) {
        const ScreenOfSize size(screen.width, screen.height);
        AreaCamera& view = startWith<Level2_8Camera>(210, 50);
        for (const auto& [x, y] : {std::pair{600, 240}, {1140, 240}, {1260, 300}, {1300, 600}, {1872, 600}}) watch(x, y);
        view.cue(CameraCue::Chase);
        // To the end of the level and back to the last screen's left side, where a bell lies.
        const std::optional<Point> lost = lostOnTheWay({{3340, 600}, {3360 - 384, 600}});
        EXPECT_FALSE(lost) << screen.width << "x" << screen.height << " at " << lost->x << "," << lost->y;
        EXPECT_LE(view.LEFT_MARGIN, 3360 - 384) << screen.width << "x" << screen.height;
    }
    Utils.Slot.doorUnlocked[2] = false;
}

}  // namespace
