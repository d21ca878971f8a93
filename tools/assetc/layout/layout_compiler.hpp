#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "assetc/common/command_line.hpp"
#include "assetc/layout/materials.hpp"
#include "assetc/layout/pictures.hpp"
#include "assetc/layout/tiled_map.hpp"

namespace assetc {

/// A layout as the game reads it, together with where each of its symbols was written.
struct CompiledLayout {
    /// "Map1_1".
    std::string name;
    std::string file;
    std::string idea;
    /// The map's own extent, in pixels from (0, 0).
    Point size;
    LayoutClip clip;
    /// "file:line" for each child of the clip; only the file for what was derived from the terrain.
    std::vector<std::string> sources;
};

/// Turns Tiled maps into layouts. It throws `std::runtime_error`, with the file and line, at the first fault.
struct LayoutCompiler {
    PictureCatalogue pictures;
    Materials materials;

    /// Reads every .materials file below the folder. The pictures must be known by then.
    void readMaterials(const std::filesystem::path& folder);

    CompiledLayout compile(const TiledMap& map) const;
    CompiledLayout compileFile(const std::filesystem::path& file) const;
};

/// A compiler for the maps below `levels`, with the picture sizes of the atlases compiled below `assets`.
LayoutCompiler makeLayoutCompiler(const std::filesystem::path& levels, const std::filesystem::path& assets);

/// `layouts SOURCE OUTPUT`: compiles every map below SOURCE into the assets at OUTPUT, which hold the atlases.
void compileLayouts(const Arguments& arguments);

}  // namespace assetc
