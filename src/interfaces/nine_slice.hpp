#pragma once

#include <string_view>

#include "base/geometry.hpp"
#include "picture.hpp"

class Container;

/// A frame of any size: four corners as they are drawn, and four edges and a centre that stretch.
struct NineSlice {
    /// With 1 to 8 after it, names the pieces of the border in the HUD atlas, clockwise from the top left corner.
    std::string_view prefix;
    Picture centre;

    void addTo(Container& parent, const Rect& box) const;
};

/// Adds a picture that is stretched to fill the box, if that has any area.
void addStretched(Container& parent, const Frame& picture, const Rect& box);
