#pragma once

#include "display/container.hpp"

class ScreenCamera;

/// Small gears in a straight line behind everything on the world layer, which show where a platform goes.
class GearRow {
public:
    explicit GearRow(int count);

    /// `first` is in level pixels, and `step` leads from one gear to the next.
    void updateScreenPosition(const ScreenCamera& camera, Point first, Point step);

private:
    Container gears;
};
