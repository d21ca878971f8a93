#pragma once

#include <cstddef>

#include "base/geometry.hpp"
#include "base/numbers.hpp"

/// A step of one pixel away from a hub. Angle 0 points down, and a falling angle turns clockwise on the screen.
inline Point orbitDirection(double angle) {
    return {std::sin(angle), std::cos(angle)};
}

/// The same for one of `count` things that are spread evenly round the hub, the first of them at `angle`.
inline Point orbitDirection(double angle, std::size_t index, std::size_t count) {
    return orbitDirection(angle + 2 * Pi / static_cast<double>(count) * static_cast<double>(index));
}

/// The box that just holds a circle.
constexpr Rect squareAround(Point centre, double radius) {
    return {centre.x - radius, centre.y - radius, 2 * radius, 2 * radius};
}
