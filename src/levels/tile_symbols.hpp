#pragma once

#include <optional>
#include <string_view>

/// Tile ids run from 0 to one below this.
inline constexpr int TileIdCount = 1355;

/// The id of a tile symbol such as "GrassTile7", or nothing for any other symbol class.
std::optional<int> getTileId(std::string_view symbolClass);
