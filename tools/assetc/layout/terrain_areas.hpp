#pragma once

#include <vector>

#include "assetc/layout/terrain.hpp"
#include "levels/layout_clip.hpp"
#include "levels/level_data.hpp"

namespace assetc {

/// The collision areas of the ground. `objects` holds the cells that gates, bricks and hand-placed areas will write,
/// and the camera's margins.
std::vector<LayoutSymbol> terrainAreas(const TerrainLayer& ground, const LevelData& objects);

}  // namespace assetc
