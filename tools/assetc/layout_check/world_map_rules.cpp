/*
 * Feeds each symbol of a compiled layout to a MapLoader, then checks what it recorded and returns
 * one line of text per fault, so an empty list means that no rule was broken. The reading must
 * come first, because the checks of levels, coins and decorations see only the loader's records.
 * They append to one shared list, and no fault stops the later checks.
 */
#include "assetc/layout_check/world_map_rules.hpp"

#include <algorithm>

#include "assetc/common/words.hpp"
#include "game_utils/game_slot.hpp"
#include "interfaces/map/cutscenes/reveal_table.hpp"
#include "interfaces/map/decorations/decoration_table.hpp"
#include "interfaces/map/map_coins.hpp"
#include "interfaces/map/map_levels.hpp"
#include "interfaces/map/map_loader.hpp"

namespace assetc {

namespace {

void checkLevel(const MapLoader& map, int level, const std::string& file, std::vector<std::string>& faults) {
    const auto count = [&](bool isShadow) {
        return std::ranges::count_if(map.mapLevels, [&](const MapLoader::Spot& spot) {
            // A shape above 0 marks a shadow; other spots count as buttons.
            return spot.level == level && (spot.shape > 0) == isShadow;
        });
    };
    const std::string subject = file + ": level " + std::to_string(level);
    if (count(false) != 1) faults.push_back(subject + " needs exactly one MapButtonScript");
    // Level 1 needs a shadow whatever its reveal says. Any other level whose reveal leaves the
    // shadow Untouched must have none, so there even one is a fault.
    const bool hasShadow = level == 1 || revealOf(level).landing.shadow != Landing::Shadow::Untouched;
    if (count(true) != (hasShadow ? 1 : 0)) {
        faults.push_back(subject + (hasShadow ? " needs exactly one shadow" : " has a shadow that its reveal leaves"));
    }
}

void checkCoin(const MapLoader& map, Point coin, const std::string& file, std::vector<std::string>& faults) {
    for (const MapLoader::Spot& spot : map.mapLevels) {
        const Rect button{spot.position.x, spot.position.y, MapLevels::ButtonSize, MapLevels::ButtonSize};
        // Shadows are passed over here. The coin's whole tap box counts, not just its position.
        if (spot.shape == 0 && button.intersects(MapCoin::TapBox.moved(coin.x, coin.y))) {
            faults.push_back(file + ": a tap on the coin at " + describe(coin) + " may start level " +
                             std::to_string(spot.level));
        }
    }
}

}  // namespace

std::vector<std::string> checkWorldMap(const CompiledLayout& layout) {
    std::vector<std::string> faults;
    MapLoader map;
    // The sources run parallel to the children, so there must be one for each child, in the same
    // order.
    for (auto source = layout.sources.begin(); const LayoutSymbol& symbol : layout.clip.children) {
        const MapLoader::Reading reading = map.read(symbol);
        if (reading != MapLoader::Reading::Recorded) {
            faults.push_back(*source + ": " + symbol.symbolClass + " at " + describe(Point{symbol.x, symbol.y}) +
                             (reading == MapLoader::Reading::UnknownSymbol ? ": the world map knows no such symbol"
                                                                           : ": names no level"));
        }
        ++source;
    }
    for (int level = 1; level <= LevelCount; ++level) checkLevel(map, level, layout.file, faults);
    for (const MapLoader::Spot& coin : map.mapCoins) checkCoin(map, coin.position, layout.file, faults);
    for (const MapDecorationDef& def : mapDecorationTable()) {
        // Scattered decorations may occur any number of times. The others are matched by address,
        // so def must stay a reference into the table: a copy would match nothing.
        if (def.rule.kind != DecorationRule::Kind::Scattered &&
            std::ranges::count(map.mapDecorations, &def, &MapLoader::Decoration::def) != 1) {
            faults.push_back(layout.file + ": needs exactly one " + std::string(def.symbol));
        }
    }
    return faults;
}

}  // namespace assetc
