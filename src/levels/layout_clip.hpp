#pragma once

#include <string>
#include <vector>

#include "base/geometry.hpp"

/// One symbol placed in a layout: a tile, an area, an object, a creature or a marker.
struct LayoutSymbol {
    /// What it is, such as "CoinScript".
    std::string symbolClass;
    /// A free label followed by the symbol's parameters, such as "gate_2_40".
    std::string name;
    /// Where the symbol's own origin lands in the level.
    double x = 0;
    double y = 0;
    /// The size of the upright box around the symbol as it is placed.
    double width = 0;
    double height = 0;
    /// A point (u, v) of the symbol lands on (a u + c v + x, b u + d v + y).
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;

    Rect box() const { return {x, y, width, height}; }
    double scaleX() const;
    double scaleY() const;
    /// In degrees, from -180 to 180.
    double rotation() const;

    /// Mirrored left to right. A half turn counts as both mirrors, a quarter turn as neither.
    bool isFlipped() const;
    /// Mirrored top to bottom.
    bool isFlippedVer() const;

    /// The number after the `index`th underscore of the name, or 0 where there is none.
    int getParam(int index) const;
};

/// A layout as its designer drew it: a flat list of symbols, the back-most first. It is read, and never shown.
struct LayoutClip {
    std::vector<LayoutSymbol> children;
};
