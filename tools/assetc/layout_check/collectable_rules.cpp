// Every bell and key that the level's row promises must be there to be had.

#include <algorithm>

#include "assetc/layout/collision_grid.hpp"
#include "assetc/layout_check/inspection.hpp"
#include "game_utils/level_items.hpp"

namespace assetc {

namespace {

/// A bell that a level's script gives, and the props that it takes.
struct ScriptedBell {
    // The pair of level and slot takes the slot out of what the map must place; prop and count say
    // what must be there instead. A row without a prop, such as {50, 0}, has count 0, which no
    // number of props can fall short of, so it does the first job alone.
    int level;
    int slot;
    std::string_view prop;
    int count = 0;
};

constexpr std::string_view Bottle = "BottleScript";
constexpr std::string_view DarkCoin = "DarkCoinScript";
/// The show of the snowmen's game may ask for any of the eight faces.
constexpr int SnowmenGameLevel = 52;
constexpr int SnowmanFaces = 8;

constexpr ScriptedBell ScriptedBells[] = {
    {2, 0, "DandelionFlowerScript", 24},
    {8, 0, "DandelionFlowerScript", 11},
    {8, 1, Bottle, 1},
    {11, 1, "SandCastleScript", 9},
    {14, 1, DarkCoin, 3},
    {16, 0, "SandCastleScript", 6},
    {17, 1, Bottle, 1},
    {20, 1, DarkCoin, 3},
    {25, 1, DarkCoin, 3},
    {26, 2, "SnowmanScript", 11},
    {28, 1, Bottle, 1},
    {34, 1, "AshFlowerScript", 13},
    {35, 2, DarkCoin, 3},
    {36, 1, Bottle, 1},
    {42, 2, "YellowDandelionFlowerScript", 8},
    {43, 1, Bottle, 1},
    {44, 1, DarkCoin, 3},
    {49, 0, "PotScript", 3},
    {50, 0},
    {51, 0},
    {52, 0, "PotScript", 1},
    {53, 0, "AshFlowerScript", 14},
    {54, 0},
};

// For dark coins, a ring counts as one coin if its first parameter is not 0, whatever the number.
// Two DarkCoinScript and one such ring make 3, enough for level 14.
int countProps(const Inspection& level, std::string_view prop) {
    int count = level.count(prop);
    if (prop != DarkCoin) return count;
    for (const LayoutSymbol* ring : level.all("CircularCoinsScript")) count += ring->getParam(1) != 0;
    return count;
}

/// The symbol that must be placed for a slot: none for a cat, or for a bell that a script gives.
std::string_view symbolOfSlot(int level, int slot) {
    // Slots are indices into this list, so slot 0 is its first item.
    const auto items = LevelItems::Items(level);
    const auto isThisSlot = [&](const ScriptedBell& bell) { return bell.level == level && bell.slot == slot; };
    // The range is tested before items[slot] is read, since the number comes from a symbol's name
    // in the map and may be negative or too large. Such a slot yields an empty name, like one that
    // a script fills.
    if (slot < 0 || slot >= std::ssize(items) || std::ranges::any_of(ScriptedBells, isThisSlot)) return {};
    if (items[slot] == LevelItems::ITEM_BELL) return "BellScript";
    return items[slot] == LevelItems::ITEM_KEY ? "KeyScript" : "";
}

// Works in both directions: each placed bell or key must suit its slot, and each slot that wants
// one must be filled once. The first pass finds things that do not belong, the second finds gaps
// and duplicates.
void checkSlots(Inspection& level) {
    const auto placed = level.all({"BellScript", "KeyScript"});
    for (const LayoutSymbol* item : placed) {
        // An empty answer equals neither class, so a bell or key in a cat's slot, in a scripted
        // slot or out of range is a fault here.
        if (symbolOfSlot(level.level, item->getParam(1)) != item->symbolClass) {
            level.fault(*item, "this level places no such thing in slot " + std::to_string(item->getParam(1)));
        }
    }
    for (int slot = 0; slot < std::ssize(LevelItems::Items(level.level)); ++slot) {
        const std::string_view wanted = symbolOfSlot(level.level, slot);
        // Compares the slot and not the class. A key in a bell's slot therefore fills it, and is
        // reported by the loop above alone instead of twice.
        const auto fillsSlot = [&](const LayoutSymbol* item) { return item->getParam(1) == slot; };
        if (!wanted.empty() && std::ranges::count_if(placed, fillsSlot) != 1) {
            const std::string_view label = wanted == "BellScript" ? "bell_" : "key_";
            level.fault("there must be exactly one " + std::string(wanted) + " named \"" + std::string(label) +
                        std::to_string(slot) + '"');
        }
    }
}

// Checks what the scripted bells depend on: enough props for each row of this level, the snowmen's
// faces, and the butterflies for a bottle.
void checkProps(Inspection& level) {
    for (const ScriptedBell& bell : ScriptedBells) {
        if (bell.level != level.level || countProps(level, bell.prop) >= bell.count) continue;
        level.fault("the bell of slot " + std::to_string(bell.slot) + " takes " + std::to_string(bell.count) + ' ' +
                    std::string(bell.prop) + ", and there are " + std::to_string(countProps(level, bell.prop)));
    }
    const auto snowmen = level.all("SnowmanMinigameScript");
    // The level is part of the loop's condition, so in other levels the body does not run once.
    for (int face = 1; level.level == SnowmenGameLevel && face <= SnowmanFaces; ++face) {
        const auto wears = [face](const LayoutSymbol* snowman) { return snowman->getParam(1) == face; };
        if (std::ranges::none_of(snowmen, wears)) {
            level.fault("no SnowmanMinigameScript wears face " + std::to_string(face) + " (\"face_" +
                        std::to_string(face) + "\"), and the pot may show it");
        }
    }
    for (const LayoutSymbol* bottle : level.all(Bottle)) {
        // The number of butterflies comes from the grid's list of positions, and the classes are
        // numbered from 1: with a list of three, ButterflyScript1 to ButterflyScript3 must each be
        // placed at least once.
        for (std::size_t number = 1; number <= level.grid.butterflyPositions.size(); ++number) {
            const std::string butterfly = "ButterflyScript" + std::to_string(number);
            if (level.count(butterfly) == 0) level.fault(*bottle, "needs a " + butterfly);
        }
    }
}

// Scans down the point's column, beginning with the cell that holds the point, to the last row.
// One-way ground counts, as a falling thing lands on it. A point below the grid has no row left to
// scan and gives false.
bool hasGroundBelow(const LevelData& grid, Point point) {
    for (int row = cellOf(point.y); row < grid.T_HEIGHT; ++row) {
        const TileValue value = grid.getTileValueAt(cellOf(point.x), row);
        if (isSolid(value) || isOneWay(value)) return true;
    }
    return false;
}

// Uses two grids. Whether a thing is buried is asked of `rock`, which holds the areas alone;
// whether it would fall is asked of the level's own grid, where bricks and other stamped symbols
// can hold it up.
void checkReach(Inspection& level) {
    // Bricks and ice blocks give way, so only the areas can bury a thing.
    LevelData rock = makeGrid(level.grid.END_X, level.grid.END_Y);
    for (const LayoutSymbol& symbol : level.layout.clip.children) {
        // Stamped one at a time, as a span of a single symbol, which keeps the stacking order
        // among the areas.
        if (symbol.symbolClass.ends_with("Area")) stampSymbols({&symbol, 1}, rock);
    }
    for (const LayoutSymbol* item : level.all({"BellScript", "KeyScript", Bottle, "CoinScript", DarkCoin})) {
        const Point centre = item->box().centre();
        const TileValue cell = rock.getTileValueAt(centre);
        // True for CoinScript and DarkCoinScript alike, since both names end this way. Coins may
        // hang in the air over a pit, but a bell, a key or a bottle may not.
        const bool floats = item->symbolClass.ends_with("CoinScript");
        // The centre of the box decides, so a thing whose edge reaches into the ground is
        // accepted.
        if (cell == TileValue::Solid || cell == TileValue::Ceiling || cell == TileValue::Outside) {
            level.fault(*item, "is buried in the ground or outside the level");
        } else if (!floats && (item->y <= 0 || !hasGroundBelow(level.grid, centre))) {
            level.fault(*item, "would fall out of the level: it needs ground below it, and y above 0");
        }
    }
}

}  // namespace

void checkCollectables(Inspection& level) {
    checkSlots(level);
    checkProps(level);
    checkReach(level);
}

}  // namespace assetc
