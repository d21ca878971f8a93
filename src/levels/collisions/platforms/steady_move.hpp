#pragma once

#include "base/easings.hpp"
#include "base/numbers.hpp"

/// A move at one speed, stepped by frames, whose last step lands exactly on its end.
struct SteadyMove {
    double from = 0;
    double to = 0;
    double seconds = 0;
    double elapsed = 0;

    /// One frame on: where the move is now.
    double step() {
        elapsed += TIME_PER_FRAME;
        return isOver() ? to : Easings::linear(elapsed, from, to - from, seconds);
    }
    bool isOver() const { return elapsed >= seconds; }
};
