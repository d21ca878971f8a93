/*
 * Checks which children of a layout MapLoader takes as ground tiles and which picture it gives
 * them. One list of symbols feeds both sides of the test: it becomes the children of a LayoutClip,
 * and frameOf() turns the same list into the expected frame names. The two lists are compared as a
 * whole, so an extra tile, a lacking one or a changed order fails just as a wrong picture does.
 */
#include <gmock/gmock.h>

#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "interfaces/map/map_loader.hpp"
#include "levels/layout_clip.hpp"

namespace {

/// Every ground tile that the world map's layout may place, in the order of their ids.
std::vector<std::string> groundTileSymbols() {
    const struct {
        const char* family;
        // Numbers are written out one by one because a family may swap or skip some: sand ends in
        // 5, 7, 6, and rock goes from 7 to 9.
        std::vector<int> numbers;
    } runs[] = {
        {"MapGrassTile", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {"MapTreeTile", {1, 2, 3, 4, 5, 6, 7}},
        {"MapLakeTile", {1, 2, 3, 4, 5, 6, 7}},
        {"MapGrassTile", {12, 13}},
        {"MapSandTile", {1, 2, 3, 4, 5, 7, 6}},
        {"MapSeaTile", {2, 3}},
        {"MapRockTile", {1, 2, 3, 4, 5}},
        {"LighthouseTile", {1}},
        {"MapRockTile", {6, 7, 9}},
        {"MapCanyonTile", {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
        {"MapCactusTile", {1, 2, 3}},
        {"MapPondTile", {1, 2, 3, 4, 5}},
        {"MapCanyonTile", {17, 18, 19, 20, 21, 22}},
        {"MapSnowTile", {1, 2}},
        {"MapSnowTreeTile", {1, 2, 3, 4, 5, 6}},
        {"MapSnowTile", {3}},
        {"MapIceTile", {1, 2, 3}},
        {"MapSnowTile", {4, 5, 6, 7, 8, 9, 10, 11}},
        {"MapLavaTile", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
        {"MapSnowTile", {12, 13, 14}},
        {"MapJungleTile", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
        {"MapSeaTile", {5}},
        {"MapJungleTile", {17, 18, 19}},
    };
    std::vector<std::string> symbols;
    for (const auto& [family, numbers] : runs) {
        for (const int number : numbers) symbols.push_back(family + std::to_string(number));
    }
    return symbols;
}

/// "MapSnowTreeTile3" draws "map_snow_tree_tile_3", but for a few that draw another picture.
std::string frameOf(const std::string& symbol) {
    // Looked up before the general rule, which would name these wrongly: it makes map_rock_tile_9
    // of MapRockTile9.
    const std::pair<const char*, const char*> others[] = {
        {"MapGrassTile12", "map_road_tile_1"}, {"MapGrassTile13", "map_grass_tile_12"},
        {"MapSeaTile2", "map_road_tile_4"},    {"MapSeaTile3", "map_road_tile_5"},
        {"MapRockTile9", "map_rock_tile_8"},   {"MapLavaTile8", "map_road_tile_8"},
        {"MapLavaTile9", "map_lava_tile_8"},   {"MapSeaTile5", "map_road_tile_10"},
        {"MapJungleTile19", "map_jungle_tile_20"},
    };
    for (const auto& [name, frame] : others) {
        if (symbol == name) return frame;
    }
    std::string frame;
    for (std::size_t i = 0; i < symbol.size(); ++i) {
        const char letter = symbol[i];
        // A word starts at a capital and at the first digit of a number, so MapGrassTile11 becomes
        // map_grass_tile_11 with no break inside the 11. Symbols must start with a letter: the
        // capital at index 0 settles the condition before symbol[i - 1] is read.
        const bool startsWord = std::isupper(static_cast<unsigned char>(letter)) ||
                                (std::isdigit(static_cast<unsigned char>(letter)) &&
                                 !std::isdigit(static_cast<unsigned char>(symbol[i - 1])));
        if (i > 0 && startsWord) frame += '_';
        frame += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    return frame;
}

TEST(MapLoader, KnowsEveryGroundTileAndItsPicture) {
    const std::vector<std::string> symbols = groundTileSymbols();
    // Guards the list itself, since both sides of the comparison below are built from it and would
    // agree on a lost entry.
    ASSERT_EQ(symbols.size(), 131u);

    LayoutClip layout;
    for (const std::string& symbol : symbols) layout.children.push_back({symbol, "", 10.5, -10.5, 16.4, 8});
    // Decorations that share a tile's family, and numbers beyond a family's last, are no ground.
    for (const char* other : {"MapSeaTile1", "MapSeaTile4", "MapTreeTile8", "MapCactusTile4", "MapRockTile8",
                              "MapCanyonTile7", "MapLavaTile15", "MapJungleTile20", "MapLakeTile8", "MapPondTile0"}) {
        layout.children.push_back({other, "", 0, 0, 16, 16});
    }
    const MapLoader loader(layout);

    std::vector<std::string> frames;
    for (const MapLoader::Tile& tile : loader.mapTiles) frames.push_back(tile.frame);
    std::vector<std::string> expected;
    for (const std::string& symbol : symbols) expected.push_back(frameOf(symbol));
    EXPECT_EQ(frames, expected);
    ASSERT_FALSE(loader.mapTiles.empty());
    // Halves round upwards on both sides of zero: 10.5 gives 11 and -10.5 gives -10, where
    // std::round would give -11.
    EXPECT_EQ(loader.mapTiles.front().box.x, 11);
    EXPECT_EQ(loader.mapTiles.front().box.y, -10);
}

}  // namespace
