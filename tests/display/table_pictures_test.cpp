// Pictures whose names the code puts together from its tables at run time, which the source scan of `assetc check`
// cannot see: each row of those tables names a picture that is drawn, whether or not a layout uses it yet.

#include <gtest/gtest.h>

#include <string>

#include "display/texture_atlas.hpp"
#include "interfaces/map/map_symbols.hpp"
#include "levels/backgrounds/backdrop_symbols.hpp"
#include "levels/backgrounds/tile_types.hpp"
#include "support/game_test.hpp"
#include "texture_manager.hpp"

namespace {

class TablePicturesTest : public GameTest {
protected:
    void expectDrawn(Atlas atlas, std::string_view name, const std::string& from) {
        if (!TextureManager::GetAtlas(atlas).find(name)) missing += from + " -> " + std::string(name) + "\n";
    }

    std::string missing;
};

TEST_F(TablePicturesTest, EveryTileBackdropAndMapTileIsDrawn) {
    int tiles = 0;
    for (int type = 0; type < TileTypeCount; ++type) {
        if (const auto tile = findTileType(type)) {
            ++tiles;
            expectDrawn(Atlas::Sprites, tile->frame, "tile " + std::to_string(type));
        }
    }
    EXPECT_GT(tiles, TileTypeCount / 2) << "the tile table reads as nearly empty";

    for (const BackdropSymbol& row : BackdropTable::Rows) {
        expectDrawn(Atlas::Background, row.frame, std::string(row.symbolClass));
    }

    for (const char* family : {"MapGrassTile", "MapTreeTile", "MapLakeTile", "MapSandTile", "MapSeaTile",
                               "MapRockTile", "LighthouseTile", "MapCanyonTile", "MapCactusTile", "MapPondTile",
                               "MapSnowTile", "MapSnowTreeTile", "MapIceTile", "MapLavaTile", "MapJungleTile"}) {
        for (int number = 0; number <= 30; ++number) {
            const std::string symbol = family + std::to_string(number);
            if (const auto frame = mapTileFrame(symbol)) expectDrawn(Atlas::Map, *frame, symbol);
        }
    }
    for (int shape = 1; shape <= 10; ++shape) {
        expectDrawn(Atlas::Hud, "button_shadow_tile_" + std::to_string(shape), "MapButtonShadowTile");
    }

    EXPECT_EQ(missing, "");
}

}  // namespace
