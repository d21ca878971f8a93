#pragma once

#include "base/geometry.hpp"
#include "display/container.hpp"

/// The frame of a panel's body, or of its title plate, in any size.
class BluePanel : public Container {
public:
    enum Type {
        TYPE_A,  ///< A body.
        TYPE_B,  ///< A title plate.
    };

    BluePanel(int width, int height, Type type = TYPE_A);

    /// Adds a horizontal divider, in the frame's own coordinates.
    void drawLine(double left, double top, double length);
    /// Adds a divider from side to side, whose lower edge lies at that height.
    void drawDivider(int bottom);
    /// Sinks a hollow into the body, in its own coordinates, to hold a group of things; add it before them.
    void drawWell(const Rect& box);

    /// What a body keeps free inside its edge.
    static constexpr int Margin = 8;
    const int WIDTH;
    const int HEIGHT;
};
