#pragma once

#include "base/numbers.hpp"

/// The side of a cell of the collision grid, in level pixels.
inline constexpr int TileSize = 16;

/// The column or row that holds a level coordinate. It cuts toward zero, so -15 to -1 also fall in cell 0.
constexpr int cellOf(double coordinate) {
    return truncToInt(coordinate / TileSize);
}

/// What a cell of the collision grid is made of. Slopes are named as seen walking to the right, and are one-way.
enum class TileValue : signed char {
    Outside = -1,  ///< Read for any cell beyond the grid.
    Empty = 0,
    Solid = 1,   ///< Ground and wall, but no ceiling.
    OneWay = 2,  ///< Ground from above only.
    SlopeDown = 4,
    SlopeUp = 5,
    GentleDownUpper = 6,
    GentleDownLower = 7,
    GentleUpLower = 8,
    GentleUpUpper = 9,
    Ceiling = 10,    ///< Stops what rises, and nothing else.
    Gate = 11,       ///< A wall that cannot be climbed or stood on.
    SheerWall = 12,  ///< Like a gate, but running into it is no head pound.
    Ice = 13,        ///< Slippery solid.
    Hole = 14,       ///< A wall unless the small cat is in play; never ground.
    Filler = 15,     ///< Open to the physics, yet not empty to those who look for room.
};

/// Whether there is nothing in the cell to stand on or hold on to.
constexpr bool isOpen(TileValue value) {
    return value == TileValue::Empty || value == TileValue::Filler;
}

constexpr bool isSlope(TileValue value) {
    return value >= TileValue::SlopeDown && value <= TileValue::GentleUpUpper;
}

constexpr bool isOneWay(TileValue value) {
    return value == TileValue::OneWay || isSlope(value);
}

constexpr bool isSolid(TileValue value) {
    return value == TileValue::Solid || value == TileValue::Ice;
}
