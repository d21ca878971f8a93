/*
 * Finds the upright box around a mapped box, and the map that undoes another.
 */
#include "display/transform.hpp"

#include <algorithm>
#include <cmath>

Rect Transform::apply(const Rect& box) const {
    const Point corner = apply(Point{box.x, box.y});
    // The box is spanned by its two mapped sides. One that points backwards shifts the corner: 10
    // wide at scale -2 starts 20 further left and is 20 wide.
    const Point across{a * box.width, b * box.width};
    const Point down{c * box.height, d * box.height};
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

Transform Transform::inverse() const {
    const double area = a * d - b * c;
    // A flat map has an area of 0 to divide by, so check `isFlat` first.
    return {d / area, -b / area, -c / area, a / area, (c * ty - d * tx) / area, (b * tx - a * ty) / area};
}
