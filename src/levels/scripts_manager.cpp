/*
 * Turns a level's layout symbols into typed records and single values. The constructor splits them
 * once: tiles are converted straight away, while pointers to the rest are gathered and matched by
 * class against one rule table after another. Record rules append to a list; value rules write
 * into the manager or the level data, so they must have run before `levelData.init()`. Symbol
 * order is kept throughout, and the stacking order of the lists rests on it.
 */
#include "levels/scripts_manager.hpp"

#include <algorithm>
#include <span>

#include "base/numbers.hpp"
#include "levels/layout_clip.hpp"
#include "levels/layout_symbols.hpp"
#include "levels/level_data.hpp"
#include "levels/tile_symbols.hpp"
#include "utils.hpp"

namespace {

constexpr int HalfTile = TileSize / 2;

/// A symbol that sets a value of the level. Of two of a class, the one in front wins.
struct ValueRule {
    std::string_view symbolClass;
    void (*read)(const LayoutSymbol&, ScriptsManager&, LevelData&);
};

/// The symbol stands on the cat's top centre.
void readHeroStart(const LayoutSymbol& symbol, ScriptsManager& scripts, LevelData&) {
    // The symbol's x is the cat's middle and the stored one its left edge, 8 px further left: a
    // symbol at 100 gives 92.
    scripts.initialXPos = roundToInt(symbol.x - HalfTile);
    scripts.initialYPos = roundToInt(symbol.y);
    scripts.initialDirection = symbol.isFlipped() ? RIGHT : LEFT;
}

void readGoldenCat(const LayoutSymbol& symbol, ScriptsManager& scripts, LevelData&) {
    scripts.goldenCatXPos = roundToInt(symbol.x);
    scripts.goldenCatYPos = roundToInt(symbol.y);
}

void readLevelStart(const LayoutSymbol& symbol, ScriptsManager&, LevelData& levelData) {
    levelData.START_X = roundToInt(symbol.x);
    levelData.START_Y = roundToInt(symbol.y);
}

/// Like the right margin, the symbol marks the last tile inside the bound.
void readLevelEnd(const LayoutSymbol& symbol, ScriptsManager&, LevelData& levelData) {
    // The symbol stands at the tile's top-left corner and a tile is 16 px wide, so a last tile at
    // x 1584 puts the end at 1600.
    levelData.END_X = roundToInt(symbol.x + TileSize);
    levelData.END_Y = roundToInt(symbol.y + TileSize);
}

void readLeftMargin(const LayoutSymbol& symbol, ScriptsManager&, LevelData& levelData) {
    levelData.LEFT_MARGIN = roundToInt(symbol.x);
}

void readRightMargin(const LayoutSymbol& symbol, ScriptsManager&, LevelData& levelData) {
    levelData.RIGHT_MARGIN = roundToInt(symbol.x + TileSize);
}

// The index is a template argument because `ValueRule::read` is a plain function pointer, which
// cannot carry a captured number.
template <int Index>
void readButterfly(const LayoutSymbol& symbol, ScriptsManager&, LevelData& levelData) {
    constexpr Anchor Centre{Anchor::Rounding::TowardZero, {HalfTile, HalfTile}};
    levelData.butterflyPositions[Index] = Centre.positionOf(symbol);
}

constexpr ValueRule ValueRules[] = {
    {"HeroScript", readHeroStart},          {"GoldenCatScript", readGoldenCat},
    {"LevelStartScript", readLevelStart},   {"LevelEndScript", readLevelEnd},
    {"CameraLeftMargin", readLeftMargin},   {"CameraRightMargin", readRightMargin},
    {"ButterflyScript1", readButterfly<0>}, {"ButterflyScript2", readButterfly<1>},
    {"ButterflyScript3", readButterfly<2>}, {"ButterflyScript4", readButterfly<3>},
    {"ButterflyScript5", readButterfly<4>},
};
// A span, as `findRule` cannot deduce its rule type from a bare array.
constexpr std::span<const ValueRule> ValueSymbols = ValueRules;

// Returns the first rule of the class, or null. The pointer is into the table itself, so the table
// must outlive it.
template <class Rule>
const Rule* findRule(std::span<const Rule> rules, std::string_view symbolClass) {
    const auto rule = std::ranges::find(rules, symbolClass, &Rule::symbolClass);
    return rule == rules.end() ? nullptr : &*rule;
}

template <class Type>
std::vector<GenericScript<Type>> readRecords(std::span<const LayoutSymbol* const> symbols,
                                             std::span<const SymbolRule<Type>> rules) {
    std::vector<GenericScript<Type>> records;
    for (const LayoutSymbol* symbol : symbols) {
        // Symbols of the other tables come by here too, so one without a rule is passed over and
        // is no error.
        if (const auto* rule = findRule(rules, symbol->symbolClass)) records.push_back(rule->recordOf(*symbol));
    }
    return records;
}

TileRecord tileOf(int id, const LayoutSymbol& symbol) {
    const auto [x, y] = Anchor{Anchor::Rounding::Nearest}.positionOf(symbol);
    return {id, x, y, symbol.width, symbol.height, symbol.isFlipped() ? 1.0 : 0.0, symbol.isFlippedVer()};
}

}  // namespace

ScriptsManager::ScriptsManager(const LayoutClip& levelMap, LevelData& levelData) {
    // A level has thousands of tiles and a few hundred of everything else, and a tile is nothing else.
    std::vector<const LayoutSymbol*> others;
    for (const LayoutSymbol& symbol : levelMap.children) {
        if (const auto id = getTileId(symbol.symbolClass)) {
            levelTiles.push_back(tileOf(*id, symbol));
        } else {
            others.push_back(&symbol);
        }
    }
    levelCollisions = readRecords(others, CollisionSymbols);
    levelDecorations = readRecords(others, DecorationSymbols);
    levelItems = readRecords(others, ItemSymbols);
    levelEnemies = readRecords(others, EnemySymbols);
    levelGroups = readRecords(others, GroupSymbols);
    levelNPCs = readRecords(others, NPCSymbols);
    // Runs from the back to the front and a later match overwrites an earlier one, which is how
    // the front symbol wins.
    for (const LayoutSymbol* symbol : others) {
        if (const auto* rule = findRule(ValueSymbols, symbol->symbolClass)) rule->read(*symbol, *this, levelData);
    }
    // The banner has an English word painted on it.
    if (Utils.Lang != Language::English) {
        std::erase_if(levelDecorations, [](const auto& record) { return record.type == DecorationType::ShopBanner; });
    }
    levelData.init();
}

// A table that the constructor reads must be listed here as well, or its classes count as unknown.
bool isKnownSymbolClass(std::string_view symbolClass) {
    const auto isInAny = [&](auto... tables) { return (findRule(tables, symbolClass) || ...); };
    // Tests whether an id came back, not its value, so "GrassTile1" with id 0 counts as known.
    return getTileId(symbolClass) || isMarkerSymbol(symbolClass) ||
           isInAny(ValueSymbols, CollisionSymbols, DecorationSymbols, ItemSymbols, EnemySymbols, GroupSymbols,
                   NPCSymbols);
}
