#include "interfaces/map/map_loader.hpp"

#include "base/numbers.hpp"
#include "game_utils/game_slot.hpp"
#include "interfaces/map/decorations/decoration_table.hpp"
#include "interfaces/map/map_symbols.hpp"
#include "levels/layout_clip.hpp"
#include "levels/numbered_symbol.hpp"

namespace {

constexpr int ShadowShapes = 10;

double rounded(double value) {
    return roundToInt(value);
}

}  // namespace

MapLoader::MapLoader(const LayoutClip& layout) {
    for (const LayoutSymbol& symbol : layout.children) read(symbol);
}

bool MapLoader::read(const LayoutSymbol& symbol) {
    const Point position{rounded(symbol.x), rounded(symbol.y)};
    const int number = symbol.getParam(1);
    const NumberedSymbol numbered = splitNumber(symbol.symbolClass);

    if (const auto frame = mapTileFrame(symbol.symbolClass)) {
        const Rect box{position.x, position.y, rounded(symbol.width), rounded(symbol.height)};
        mapTiles.push_back({*frame, box, symbol.isFlipped(), symbol.isFlippedVer()});
    } else if (const MapDecorationDef* def = decorationOfSymbol(symbol.symbolClass)) {
        mapDecorations.push_back({def, position, number});
    } else if (isRealLevel(number) && symbol.symbolClass == "MapButtonScript") {
        mapLevels.push_back({number, position});
    } else if (isRealLevel(number) && numbered.isIn("MapButtonShadowTile", 1, ShadowShapes)) {
        mapLevels.push_back({number, position, numbered.number});
    } else if (isRealLevel(number) && symbol.symbolClass == "CoinScript") {
        mapCoins.push_back({number, position});
    } else {
        return false;
    }
    return true;
}
