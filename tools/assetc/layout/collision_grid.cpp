/*
 * Ties symbol classes to the tile values that they leave in a level's grid. One table is read in
 * both directions: by class when symbols are stamped, and by value when a cell's value has to be
 * turned back into a symbol. Symbols are stamped in the order of the list.
 */
#include "assetc/layout/collision_grid.hpp"

#include <algorithm>

namespace assetc {

namespace {

struct Stamp {
    std::string_view symbolClass;
    TileValue value;
    /// What a gentle slope writes after its first column.
    TileValue rest = value;
};

using enum TileValue;

// The areas come first, since they are the ones that are looked up by value.
constexpr Stamp Stamps[] = {
    {"CollisionArea", Solid},
    {"CloudArea", OneWay},
    {"CloudSlopeArea1", SlopeDown},
    {"CloudSlopeArea2", SlopeUp},
    {"CloudSlopeArea3", GentleDownUpper, GentleDownLower},
    {"CloudSlopeArea4", GentleUpLower, GentleUpUpper},
    {"TopCollisionArea", Ceiling},
    {"IceArea", Ice},
    {"SmallCollisionArea", Hole},
    {"FooCollisionArea", Filler},
    {"SmallBrickScript", Solid},
    {"SmallBrickScript2", Ceiling},
    {"HotSmallBrickScript", Solid},
    {"HotMediumBrickScript", Solid},
    {"IceSmallBlockCollisionScript", Ice},
    {"IceBigBlockCollisionScript", Ice},
    {"GateScript", Gate},
    {"BigGateScript", Gate},
    {"DoorScript", Gate},
};

}  // namespace

std::string_view areaSymbolOf(TileValue value) {
    // Several classes share a value and the first row wins, so Solid gives "CollisionArea" and not
    // "SmallBrickScript". Only `value` is searched: GentleDownLower, which occurs just as a
    // `rest`, gives an empty string.
    const Stamp* stamp = std::ranges::find(Stamps, value, &Stamp::value);
    return stamp == std::end(Stamps) ? "" : stamp->symbolClass;
}

LevelData makeGrid(double width, double height) {
    LevelData grid;
    grid.END_X = width;
    grid.END_Y = height;
    grid.init();
    return grid;
}

void stampSymbols(std::span<const LayoutSymbol> symbols, LevelData& grid) {
    for (const LayoutSymbol& symbol : symbols) {
        const Stamp* stamp = std::ranges::find(Stamps, symbol.symbolClass, &Stamp::symbolClass);
        if (stamp == std::end(Stamps)) continue;
        // The whole box takes `rest` first, and then its first column takes `value`. The other way
        // round, a gentle slope would lose its first half.
        grid.setTileValueToArea(symbol.box(), stamp->rest);
        grid.setTileValueToArea({symbol.x, symbol.y, std::min<double>(symbol.width, TileSize), symbol.height},
                                stamp->value);
    }
}

}  // namespace assetc
