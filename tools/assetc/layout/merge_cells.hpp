#pragma once

#include <functional>
#include <vector>

#include "base/geometry.hpp"

namespace assetc {

/// Covers the cells that pass the test with few rectangles, given in pixels, that do not overlap.
std::vector<Rect> mergeCells(int columns, int rows, const std::function<bool(int column, int row)>& test);

}  // namespace assetc
