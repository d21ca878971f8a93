#pragma once

#include "levels/cameras/area_camera.hpp"
#include "support/script_test.hpp"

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
