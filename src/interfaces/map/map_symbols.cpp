#include "interfaces/map/map_symbols.hpp"

#include "levels/numbered_symbol.hpp"

namespace {

/// Symbols with consecutive numbers that show frames with consecutive numbers.
struct TileRun {
    std::string_view family;
    int first;
    int last;
    std::string_view frames;
    int firstFrame = first;
};

constexpr TileRun TileRuns[]{
    {"MapGrassTile", 1, 4, "map_grass_tile_"},      {"MapGrassTile", 8, 8, "map_grass_tile_"},
    {"MapGrassTile", 12, 12, "map_road_tile_", 1},  {"MapTreeTile", 1, 7, "map_tree_tile_"},
    {"MapSandTile", 1, 7, "map_sand_tile_"},        {"MapSeaTile", 2, 2, "map_road_tile_", 4},
    {"MapRockTile", 1, 3, "map_rock_tile_"},        {"MapRockTile", 5, 5, "map_rock_tile_"},
    {"MapRockTile", 9, 9, "map_rock_tile_", 8},     {"LighthouseTile", 1, 1, "lighthouse_tile_"},
    {"MapCanyonTile", 1, 6, "map_canyon_tile_"},    {"MapCanyonTile", 8, 10, "map_canyon_tile_"},
    {"MapCanyonTile", 15, 15, "map_canyon_tile_"},  {"MapCactusTile", 1, 2, "map_cactus_tile_"},
    {"MapSnowTile", 1, 5, "map_snow_tile_"},        {"MapSnowTreeTile", 1, 2, "map_snow_tree_tile_"},
    {"MapIceTile", 1, 2, "map_ice_tile_"},          {"MapLavaTile", 1, 7, "map_lava_tile_"},
    {"MapLavaTile", 10, 10, "map_lava_tile_"},      {"MapJungleTile", 1, 9, "map_jungle_tile_"},
};

}  // namespace

std::optional<std::string> mapTileFrame(std::string_view symbolClass) {
    const NumberedSymbol symbol = splitNumber(symbolClass);
    for (const TileRun& run : TileRuns) {
        if (symbol.isIn(run.family, run.first, run.last)) {
            return std::string(run.frames) + std::to_string(run.firstFrame + symbol.number - run.first);
        }
    }
    return std::nullopt;
}
