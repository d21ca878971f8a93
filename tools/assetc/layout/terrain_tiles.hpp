#pragma once

#include <vector>

#include "assetc/layout/terrain.hpp"
#include "levels/layout_clip.hpp"

namespace assetc {

/// The tiles that show the terrain, back walls first. The same terrain always gives the same tiles.
std::vector<LayoutSymbol> terrainTiles(const Terrain& terrain);

}  // namespace assetc
