/*
 * Compiles maps into layouts. The pictures are read first, then the materials that refer to them.
 * Each map is painted into a terrain, and its objects are placed on that terrain; for a level, the
 * areas and tiles derived from the terrain are then put at the front of the list. Symbols enter a
 * layout through `insert`, which keeps `clip.children` and `sources` equally long and in the same
 * order.
 */
#include "assetc/layout/layout_compiler.hpp"

#include <algorithm>
#include <cctype>

#include "assetc/common/files.hpp"
#include "assetc/layout/collision_grid.hpp"
#include "assetc/layout/placement.hpp"
#include "assetc/layout/terrain_areas.hpp"
#include "assetc/layout/terrain_tiles.hpp"
#include "interfaces/map/map_symbols.hpp"
#include "levels/layout_file.hpp"

namespace assetc {

namespace fs = std::filesystem;

namespace {

/// The sea sways by a tile, and the cat walks in from behind the left margin.
constexpr double DefaultLeftMargin = TileSize;

/// Symbols are written with a capital, materials without.
bool isTerrain(const TiledObject& object) {
    // `front()` needs a type that is not empty. The cast keeps negative chars away from `islower`,
    // whose behaviour is undefined for them.
    return std::islower(static_cast<unsigned char>(object.type.front()));
}

Terrain paintTerrain(const TiledMap& map, const Materials& materials) {
    Terrain terrain(map.columns, map.rows);
    for (const TiledObject& object : map.objects) {
        if (!isTerrain(object)) continue;
        const Material* material = materials.find(object.type);
        // Only "air" gets past this line without a material, so a null pointer tells `paint` that
        // the object is air.
        if (!material && object.type != "air") object.fail("no such material; there are " + materials.names());
        terrain.paint(object, material);
    }
    return terrain;
}

/// The bounds that the map's size implies. Markers placed by hand come later, and so overrule them.
std::vector<LayoutSymbol> defaultBounds(const TiledMap& map) {
    // The left edge of the last column: in a map of 100 columns that is 99 * TileSize.
    const double lastX = (map.columns - 1) * TileSize;
    const double lastY = (map.rows - 1) * TileSize;
    return {{"LevelStartScript", "", 0, 0, TileSize, TileSize},
            {"LevelEndScript", "", lastX, lastY, TileSize, TileSize},
            {"CameraLeftMargin", "", DefaultLeftMargin, 0, TileSize, TileSize},
            {"CameraRightMargin", "", lastX, 0, TileSize, TileSize}};
}

LevelData gridOfObjects(const TiledMap& map, const std::vector<LayoutSymbol>& objects) {
    LevelData grid = makeGrid(map.columns * TileSize, map.rows * TileSize);
    for (const LayoutSymbol& symbol : objects) {
        // The last marker in the list wins. The right margin is the far edge of its marker, so the
        // default one, at the last column, puts it at the map's full width.
        if (symbol.symbolClass == "CameraLeftMargin") grid.LEFT_MARGIN = symbol.x;
        if (symbol.symbolClass == "CameraRightMargin") grid.RIGHT_MARGIN = symbol.x + TileSize;
    }
    stampSymbols(objects, grid);
    return grid;
}

void insert(CompiledLayout& layout, std::size_t at, const std::vector<LayoutSymbol>& symbols,
            const std::string& source) {
    // `at` counts from the front of both lists and must not exceed their length. The source is
    // repeated once per symbol, since one object can stand for several.
    layout.clip.children.insert(layout.clip.children.begin() + at, symbols.begin(), symbols.end());
    layout.sources.insert(layout.sources.begin() + at, symbols.size(), source);
}

}  // namespace

void LayoutCompiler::readMaterials(const fs::path& folder) {
    // All files feed one set of materials, so a name must be unique across them, and `like` can
    // refer to a material from a file that was read earlier.
    for (const fs::path& file : findFiles(folder, ".materials"))
        materials.read(readFile(file), file.string(), pictures);
}

CompiledLayout LayoutCompiler::compile(const TiledMap& map) const {
    CompiledLayout layout{fs::path(map.file).stem().string(),
                          map.file,
                          map.idea,
                          {1.0 * map.columns * TileSize, 1.0 * map.rows * TileSize}};
    const Terrain terrain = paintTerrain(map, materials);
    // The world map gets no bounds, areas or tiles, but its objects can still stand on the painted
    // terrain.
    const bool isLevel = layout.name != WorldMapLayout;

    if (isLevel) insert(layout, 0, defaultBounds(map), map.file);
    for (const TiledObject& object : map.objects) {
        if (!isTerrain(object))
            insert(layout, layout.sources.size(), placeObject(object, terrain, pictures), object.source);
    }
    if (!isLevel) return layout;
    // The terrain goes behind everything, so that what is placed by hand wins both the picture and the cell.
    insert(layout, 0, terrainAreas(terrain.ground, gridOfObjects(map, layout.clip.children)), map.file);
    // This also goes in at 0, after the areas did, so the final order is tiles, areas, default
    // bounds, placed objects.
    insert(layout, 0, terrainTiles(terrain), map.file);
    return layout;
}

CompiledLayout LayoutCompiler::compileFile(const fs::path& file) const {
    return compile(parseTiledMap(readFile(file), file.string()));
}

LayoutCompiler makeLayoutCompiler(const fs::path& levels, const fs::path& assets) {
    LayoutCompiler compiler;
    for (const fs::path& atlas : findFiles(assets / "atlases", ".xml")) compiler.pictures.addAtlas(readFile(atlas));
    compiler.readMaterials(levels);
    return compiler;
}

void compileLayouts(const Arguments& arguments) {
    const fs::path source = arguments[0];
    const fs::path output = arguments[1];
    const LayoutCompiler compiler = makeLayoutCompiler(source, output);
    // Each layout is written before the next map is read. A fault in one map therefore leaves the
    // earlier layouts written and the later ones untouched.
    for (const fs::path& file : findFiles(source, ".tmx")) {
        const CompiledLayout layout = compiler.compileFile(file);
        writeFile(output / layoutPath(layout.name), encodeLayout(layout.clip));
    }
}

}  // namespace assetc
