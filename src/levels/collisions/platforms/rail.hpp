#pragma once

#include "levels/collisions/platforms/gear_row.hpp"

struct LayoutClip;

/// The range of a platform's top-left corner along one axis.
struct RailPath {
    /// The last path marker of the layout that a platform placed at `platform` meets.
    static RailPath find(const LayoutClip& layout, Point platform);

    /// The whole gaps between gears that it is long.
    int spans() const;

    enum class Axis { None, Horizontal, Vertical };
    Axis axis = Axis::None;
    int start = 0;
    int end = 0;
};

/// A platform's path, and the gears that mark it.
class Rail : public RailPath {
public:
    Rail(const LayoutClip& layout, Point platform);

    bool isHorizontal() const { return axis == Axis::Horizontal; }
    void updateScreenPosition(const ScreenCamera& camera);

private:
    int gearCount() const;

    const Point placedAt;
    GearRow gears;
};
