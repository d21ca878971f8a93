#pragma once

#include <string_view>

#include "base/geometry.hpp"

namespace assetc {

/// The geometry of a symbol that is no picture. Most are a 16 pixel square whose origin is 16 above the floor.
struct SymbolShape {
    /// Where the origin lies when the designer draws the symbol as a box.
    enum class Origin { TopLeft, Centre, Upstream };

    std::string_view symbolClass;
    Point size{16, 16};
    /// From the origin down to the floor that the thing stands on.
    double heightAboveFloor = size.y;
    Origin origin = Origin::TopLeft;
};

SymbolShape shapeOf(std::string_view symbolClass);

/// Most talkers are turned to the right by mirroring them top to bottom.
bool facesRightByVerticalMirror(std::string_view symbolClass);

/// From the origin to the middle of the thing: creatures have their origin there, all else at its left edge.
double middleOf(std::string_view symbolClass);

}  // namespace assetc
