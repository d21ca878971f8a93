/*
 * Reads a platform's range of travel from the markers in the level layout, and strings a row of
 * gears along it. The gear count rests on the path found, so the path has to be built first.
 */
#include "levels/collisions/platforms/rail.hpp"

#include "levels/collisions/platforms/platform_collision.hpp"
#include "levels/layout_clip.hpp"

namespace {

constexpr int GearSpacing = 32;

}  // namespace

RailPath RailPath::find(const LayoutClip& layout, Point platform) {
    const Rect probe{platform.x, platform.y, PlatformCollision::Length, TileSize};
    RailPath path;
    // There is no early exit, so a later marker that meets the probe replaces an earlier one. If
    // none does, the axis stays None.
    for (const LayoutSymbol& marker : layout.children) {
        const Rect box = marker.box();
        if (!box.intersects(probe)) continue;
        if (marker.symbolClass == "HorPathScript")
            path = {Axis::Horizontal, truncToInt(box.x), truncToInt(box.right())};
        if (marker.symbolClass == "VerPathScript") path = {Axis::Vertical, truncToInt(box.y), truncToInt(box.bottom())};
    }
    return path;
}

int RailPath::spans() const {
    // Integer division drops a remainder: a path of 100 gives 3 spans. A level one then has 5
    // gears, an upright one 4.
    return (end - start) / GearSpacing;
}

Rail::Rail(const LayoutClip& layout, Point platform)
    : RailPath(find(layout, platform)), placedAt(platform), gears(gearCount()) {}

void Rail::updateScreenPosition(const ScreenCamera& camera) {
    constexpr Point Middle{PlatformCollision::Length / 2, PlatformCollision::Thickness / 2};
    if (isHorizontal()) {
        gears.updateScreenPosition(camera, {start + GearSpacing / 2.0, placedAt.y + Middle.y}, {GearSpacing, 0});
    } else {
        gears.updateScreenPosition(camera, {placedAt.x + Middle.x, start + Middle.y}, {0, GearSpacing});
    }
}

int Rail::gearCount() const {
    if (axis == Axis::None) return 0;
    // A level rail goes on under the platform when that stands at its far end.
    return spans() + (isHorizontal() ? 2 : 1);
}
