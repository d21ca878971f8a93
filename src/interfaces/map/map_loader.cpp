/*
 * Sorts the layout's symbols into lists of tiles, decorations, level spots and coin spots. Each
 * symbol is tried against those kinds in that order and goes into the first that fits, and each
 * list keeps the layout's order. The constructor passes over symbols that fit none.
 */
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

MapLoader::Reading MapLoader::read(const LayoutSymbol& symbol) {
    const Point position{rounded(symbol.x), rounded(symbol.y)};
    // Its meaning depends on the kind: a level for buttons, shadows and coins, but a flower's
    // number for decorations, which is why only the former are checked below.
    const int number = symbol.getParam(1);
    const NumberedSymbol numbered = splitNumber(symbol.symbolClass);

    if (const auto frame = mapTileFrame(symbol.symbolClass)) {
        const Rect box{position.x, position.y, rounded(symbol.width), rounded(symbol.height)};
        mapTiles.push_back({*frame, box, symbol.isFlipped(), symbol.isFlippedVer()});
        return Reading::Recorded;
    }
    if (const MapDecorationDef* def = decorationOfSymbol(symbol.symbolClass)) {
        mapDecorations.push_back({def, position, number});
        return Reading::Recorded;
    }
    std::vector<Spot>* spots = nullptr;
    int shape = 0;
    if (symbol.symbolClass == "MapButtonScript") {
        spots = &mapLevels;
    } else if (numbered.isIn("MapButtonShadowTile", 1, ShadowShapes)) {
        spots = &mapLevels;
        // "MapButtonShadowTile3" gives shape 3; 0 is left for real buttons.
        shape = numbered.number;
    } else if (symbol.symbolClass == "CoinScript") {
        spots = &mapCoins;
    } else {
        return Reading::UnknownSymbol;
    }
    // Keeps out numbers that would later index the save's level lists out of range.
    if (!isRealLevel(number)) return Reading::NoLevel;
    spots->push_back({number, position, shape});
    return Reading::Recorded;
}
