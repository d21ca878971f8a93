#pragma once

#include <vector>

#include "assetc/layout/pictures.hpp"
#include "assetc/layout/terrain.hpp"
#include "assetc/layout/tiled_map.hpp"

namespace assetc {

/// The symbols that an object stands for: one or a row of them, mirrored and stood on the terrain as its name and
/// its layer ask, each with the path that it is given.
std::vector<LayoutSymbol> placeObject(const TiledObject& object, const Terrain& terrain,
                                      const PictureCatalogue& pictures);

}  // namespace assetc
