#pragma once

#include <string>

#include "base/geometry.hpp"

inline constexpr int TileTypeCount = 1355;

/// The top-left quarter of the round window in the oak. The three types after it are its mirror images, which the
/// tile layer adds by itself.
inline constexpr int OrnamentTileType = 44;

enum class TileLayer { Back, Front };

/// How one type of tile is drawn.
struct TileType {
    std::string frame;
    TileLayer layer = TileLayer::Front;
    /// The picture's pixel that stands on the tile's position. Grass and snow use it to overhang their cell.
    Point pivot;
    /// The type is its picture's mirror image.
    bool mirrored = false;
};

/// Null for a number that is no type.
const TileType* findTileType(int type);
