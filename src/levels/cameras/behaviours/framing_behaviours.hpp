#pragma once

#include <algorithm>

#include "base/easings.hpp"
#include "levels/cameras/behaviours/camera_behaviour.hpp"
#include "levels/cameras/screen_camera.hpp"

/// `&ScreenCamera::x` or `&ScreenCamera::y`.
using CameraAxis = double ScreenCamera::*;

/// Holds the view at one coordinate.
template <CameraAxis Axis>
class StaticBehaviour : public CameraBehaviour {
public:
    explicit StaticBehaviour(double lockedAt) : lockedAt(lockedAt) {}

    void enterBehaviour(ScreenCamera& camera) override { updateBehaviour(camera); }
    void updateBehaviour(ScreenCamera& camera) override { camera.*Axis = lockedAt; }

private:
    double lockedAt;
};

/// Eases the view from `start` to `end`, and then holds it there. Set both before installing it.
template <CameraAxis Axis>
class TweenShiftBehaviour : public CameraBehaviour {
public:
    void enterBehaviour(ScreenCamera&) override {
        tick = 0;
        change = end - start;
        POSITION_REACHED_FLAG = false;
    }

    void updateBehaviour(ScreenCamera& camera) override {
        tick = std::min(tick + TIME_PER_FRAME, time);
        if (tick == time) POSITION_REACHED_FLAG = true;
        camera.*Axis = Easings::easeInOutSine(tick, start, change, time);
    }

    double start = 0;
    double end = 0;
    /// In seconds. It may be cut short while the pan runs.
    double time = 1;
    bool POSITION_REACHED_FLAG = false;

private:
    double tick = 0;
    double change = 0;
};

using StaticHorBehaviour = StaticBehaviour<&ScreenCamera::x>;
using StaticVerBehaviour = StaticBehaviour<&ScreenCamera::y>;
using HorTweenShiftBehaviour = TweenShiftBehaviour<&ScreenCamera::x>;
using VerTweenShiftBehaviour = TweenShiftBehaviour<&ScreenCamera::y>;
