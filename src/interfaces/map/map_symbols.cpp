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

/// Every ground tile of the map. A run with a first frame of its own shows pictures of another name.
constexpr TileRun TileRuns[]{
    {"MapGrassTile", 1, 11, "map_grass_tile_"},
    {"MapGrassTile", 12, 12, "map_road_tile_", 1},
    {"MapGrassTile", 13, 13, "map_grass_tile_", 12},
    {"MapTreeTile", 1, 7, "map_tree_tile_"},
    {"MapLakeTile", 1, 7, "map_lake_tile_"},
    {"MapSandTile", 1, 7, "map_sand_tile_"},
    {"MapSeaTile", 2, 3, "map_road_tile_", 4},
    {"MapSeaTile", 5, 5, "map_road_tile_", 10},
    {"MapRockTile", 1, 7, "map_rock_tile_"},
    {"MapRockTile", 9, 9, "map_rock_tile_", 8},
    {"LighthouseTile", 1, 1, "lighthouse_tile_"},
    {"MapCanyonTile", 1, 6, "map_canyon_tile_"},
    {"MapCanyonTile", 8, 22, "map_canyon_tile_"},
    {"MapCactusTile", 1, 3, "map_cactus_tile_"},
    {"MapPondTile", 1, 5, "map_pond_tile_"},
    {"MapSnowTile", 1, 14, "map_snow_tile_"},
    {"MapSnowTreeTile", 1, 6, "map_snow_tree_tile_"},
    {"MapIceTile", 1, 3, "map_ice_tile_"},
    {"MapLavaTile", 1, 7, "map_lava_tile_"},
    // The eighth is a stretch of road, and the ninth takes the eighth picture.
    {"MapLavaTile", 8, 8, "map_road_tile_", 8},
    {"MapLavaTile", 9, 9, "map_lava_tile_", 8},
    {"MapLavaTile", 10, 14, "map_lava_tile_"},
    {"MapJungleTile", 1, 18, "map_jungle_tile_"},
    {"MapJungleTile", 19, 19, "map_jungle_tile_", 20},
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
