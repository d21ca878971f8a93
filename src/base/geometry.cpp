/*
 * Measures points and combines boxes, giving each result as a new value.
 */
#include "base/geometry.hpp"

#include <algorithm>
#include <cmath>

double distance(Point a, Point b) {
    const Point gap = a - b;
    return std::sqrt(gap.x * gap.x + gap.y * gap.y);
}

Point unitVector(Point from, Point to) {
    const double length = distance(from, to);
    // Two equal points have no direction, and dividing by their distance would give NaN.
    return length == 0 ? Point{} : Point{(to.x - from.x) / length, (to.y - from.y) / length};
}

Rect Rect::intersection(const Rect& other) const {
    // Boxes that lie apart would otherwise yield a negative width or height.
    if (!intersects(other)) return {};
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    return {left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
}

// An empty box still counts by its position.
Rect Rect::united(const Rect& other) const {
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}
