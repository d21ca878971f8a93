#pragma once

#include <span>
#include <string_view>

#include "levels/layout_clip.hpp"
#include "levels/level_data.hpp"

namespace assetc {

/// The symbol of the area that writes a value into the grid. A gentle slope's symbol goes by its left half.
std::string_view areaSymbolOf(TileValue value);

/// An empty grid of that size.
LevelData makeGrid(double width, double height);

/// Writes what the areas, gates, bricks and blocks among the symbols will write when the level starts.
void stampSymbols(std::span<const LayoutSymbol> symbols, LevelData& grid);

}  // namespace assetc
