#pragma once

#include "levels/cameras/area_camera.hpp"
#include "support/script_test.hpp"
#include "utils.hpp"

/// Measures the screen as one of that size for as long as it lives, then puts the usual one back. Make it before the
/// level, whose camera takes the view's size when it is made.
class ScreenOfSize {
public:
    ScreenOfSize(double width, double height) { Utils.measureScreen(width, height); }
    ~ScreenOfSize() { static_cast<ScreenMetrics&>(Utils) = usual; }
    ScreenOfSize(const ScreenOfSize&) = delete;
    ScreenOfSize& operator=(const ScreenOfSize&) = delete;

private:
    ScreenMetrics usual = Utils;
};

/// A flat level of the given size under a scripted camera, whose cat can be held anywhere.
class AreaCameraTest : public ScriptTest {
protected:
    template <class Camera>
    AreaCamera& startWith(int columns, int rows) {
        level = createLevel(TestLayout::flat(columns, rows), {.camera = make<Camera>()});
        return static_cast<AreaCamera&>(camera());
    }

    /// Holds the cat at a place, and runs the camera alone.
    void watch(double x, double y, int frames = 300) {
        hero().xPos = x;
        hero().yPos = y;
        while (frames-- > 0) camera().update();
    }
};
