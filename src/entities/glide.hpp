#pragma once

#include <algorithm>

#include "base/easings.hpp"
#include "base/geometry.hpp"
#include "base/numbers.hpp"

/// A straight trip that takes a set time. Its owner steps it, so it waits while the owner's group is out of view.
class Glide {
public:
    Glide() = default;
    Glide(Point from, Point to, double seconds, Easing easing = Easings::linear)
        : from(from), to(to), seconds(seconds), easing(easing) {}

    /// Moves on by a frame, and returns the place reached. A trip of no time is over at once.
    Point step() {
        elapsed = std::min(elapsed + TIME_PER_FRAME, seconds);
        if (isOver()) return to;
        return {easing(elapsed, from.x, to.x - from.x, seconds), easing(elapsed, from.y, to.y - from.y, seconds)};
    }
    bool isOver() const { return elapsed >= seconds; }

private:
    Point from;
    Point to;
    double seconds = 0;
    Easing easing = Easings::linear;
    double elapsed = 0;
};
