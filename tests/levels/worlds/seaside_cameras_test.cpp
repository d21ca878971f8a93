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

}  // namespace
