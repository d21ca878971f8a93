#pragma once

#include <optional>

#include "base/direction.hpp"
#include "entities/particles/particles_manager.hpp"
#include "levels/tile_value.hpp"

/// The geometry of clinging to a floor, a wall or a ceiling.
namespace CrawlSides {

inline constexpr int Count = 4;
// In the order of `SurfaceSide`, which is anticlockwise round a block.
inline constexpr int Degrees[Count] = {0, -90, 180, 90};
inline constexpr Point Underfoot[Count] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};

/// The step of length 1 toward the surface.
constexpr Point underfoot(SurfaceSide side) {
    return Underfoot[static_cast<int>(side)];
}

/// The step of length 1 along it. Facing right is clockwise round a block.
constexpr Point ahead(SurfaceSide side, Direction facing) {
    return Point{underfoot(side).y, -underfoot(side).x} * sign(facing);
}

/// The turn, in radians, that stands a picture drawn on a floor on that surface.
constexpr double rotation(SurfaceSide side) {
    return Degrees[static_cast<int>(side)] * Pi / 180;
}

/// The side that a layout symbol turned by this many degrees stands on.
constexpr std::optional<SurfaceSide> ofSymbol(int degrees) {
    for (int index = 0; index < Count; ++index) {
        if (Degrees[index] == degrees) return static_cast<SurfaceSide>(index);
    }
    return std::nullopt;
}

constexpr SurfaceSide turned(SurfaceSide side, int clockwiseSteps) {
    return static_cast<SurfaceSide>((static_cast<int>(side) + Count - clockwiseSteps) % Count);
}

inline Point cellCorner(Point inside) {
    return Point(cellOf(inside.x), cellOf(inside.y)) * TileSize;
}

}  // namespace CrawlSides
