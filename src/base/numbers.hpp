#pragma once

#include <cmath>
#include <limits>
#include <numbers>

inline constexpr double Pi = std::numbers::pi;

inline constexpr int FramesPerSecond = 60;
inline constexpr double TIME_PER_FRAME = 1.0 / FramesPerSecond;

/// Cuts toward zero. Saturates at the ends of the range, and gives 0 for NaN.
constexpr int truncToInt(double value) {
    using Limits = std::numeric_limits<int>;
    if (value != value) return 0;
    if (value >= Limits::max()) return Limits::max();
    if (value <= Limits::min()) return Limits::min();
    return static_cast<int>(value);
}

inline int floorToInt(double value) {
    return truncToInt(std::floor(value));
}

/// Rounds to the nearest whole number, halves up: -2.5 gives -2, which `std::round` does not.
inline int roundToInt(double value) {
    return floorToInt(value + 0.5);
}

/// Moves a phase in radians on by a step, keeping it below a full turn.
constexpr void advancePhase(double& phase, double step) {
    phase += step;
    if (phase >= 2 * Pi) phase -= 2 * Pi;
}
