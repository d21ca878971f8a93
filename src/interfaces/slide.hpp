#pragma once

#include <algorithm>

#include "base/easings.hpp"
#include "base/numbers.hpp"

/// A value on its way from one place to another, moved by its owner's frames and not by a clock.
///
/// Its time is a plain sum of 1/60 s, so 0.2 s takes 13 steps and 0.25 s takes 16.
struct Slide {
    double from = 0;
    double to = 0;
    double seconds = 0;
    Easing easing = Easings::linear;
    double tick = 0;

    /// Returns the new value.
    double step() {
        tick = std::min(tick + TIME_PER_FRAME, seconds);
        return easing(tick, from, to - from, seconds);
    }

    bool isOver() const { return tick >= seconds; }
};
