#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>

#include "base/numbers.hpp"
#include "entities/hero.hpp"
#include "levels/cameras/area_camera.hpp"
#include "support/screen_of_size.hpp"
#include "support/script_test.hpp"

/// A flat level of the given size under a scripted camera, whose cat can be held anywhere.
class AreaCameraTest : public ScriptTest {
protected:
    template <class Camera, class... Arguments>
    AreaCamera& startWith(int columns, int rows, Arguments... arguments) {
        level = createLevel(TestLayout::flat(columns, rows), {.camera = make<Camera>(arguments...)});
        return static_cast<AreaCamera&>(camera());
    }

    /// Holds the cat at a place, and runs the camera alone.
    void watch(double x, double y, int frames = 300) {
        hero().xPos = x;
        hero().yPos = y;
        while (frames-- > 0) camera().update();
    }

    /// Moves the cat from where it is through each point in turn, at a walk or at `pace` pixels a frame, and tells the
    /// first place where the view has lost all of it.
    std::optional<Point> lostOnTheWay(std::initializer_list<Point> points, double pace = 1.5) {
        for (const Point to : points) {
            const Point from{hero().xPos, hero().yPos};
            const int frames = std::max(1, truncToInt(std::max(std::abs(to.x - from.x), std::abs(to.y - from.y)) / pace));
            for (int frame = 1; frame <= frames; ++frame) {
                const Point at = from + (to - from) * (1.0 * frame / frames);
                hero().xVel = (to.x - from.x) / frames;
                hero().yVel = (to.y - from.y) / frames;
                watch(at.x, at.y, 1);
                if (!camera().getCameraRect().intersects({at.x, at.y, Hero::Size, Hero::Size})) return at;
            }
        }
        hero().xVel = hero().yVel = 0;
        return std::nullopt;
    }
};
