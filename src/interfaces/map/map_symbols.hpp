#pragma once

#include <optional>
#include <string>
#include <string_view>

inline constexpr std::string_view WorldMapLayout = "LevelSelectionMap";

/// The HUD frame that a ground tile of the world map shows, or nothing for a symbol that is no such tile.
std::optional<std::string> mapTileFrame(std::string_view symbolClass);
