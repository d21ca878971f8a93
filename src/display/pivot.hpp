#pragma once

#include "base/numbers.hpp"
#include "display/node.hpp"

/// Makes the node's position its middle, on a whole pixel.
inline void centrePivot(Node& node) {
    const Point middle = node.localBounds().centre();
    node.setPivot(Point(truncToInt(middle.x), truncToInt(middle.y)));
}
