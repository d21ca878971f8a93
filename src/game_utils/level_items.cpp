/*
 * Knows which collectibles each level holds, and moves what a run has collected into the
 * inventory. An item's place in its level's row is also its bit in the saved mask, so the tables
 * here and `Utils.Slot.levelItems` are read together. The questions about a single item use the
 * current level, while `Items` and `HasAllItems` take a level number.
 */
#include "game_utils/level_items.hpp"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "utils.hpp"

namespace LevelItems {
namespace {

struct Row {
    // The tables are constexpr, so a row with more than `MaxItemsInLevel` items does not compile.
    constexpr Row(std::initializer_list<ItemId> list) : count(list.size()) { std::ranges::copy(list, items.begin()); }

    // Places past `count` keep a zero value that stands for no item; `Items` leaves them out.
    std::array<ItemId, MaxItemsInLevel> items{};
    std::size_t count;
};

// Changing the order within a row changes what saved masks mean. In level 5 the bells are bits 1
// and 4, and the key is bit 2.
constexpr Row Levels[LevelCount] = {
    {ITEM_BELL},                             // 1
    {ITEM_BELL, ITEM_BELL},                  // 2
    {ITEM_BELL, ITEM_BELL},                  // 3
    {ITEM_BELL},                             // 4
    {ITEM_BELL, ITEM_KEY, ITEM_BELL},        // 5
    {ITEM_BELL, ITEM_BELL},                  // 6
    {ITEM_BELL, ITEM_BELL},                  // 7
    {ITEM_BELL, ITEM_BELL},                  // 8
    {ITEM_BELL},                             // 9
    {ITEM_BELL, ITEM_BIG_CAT, ITEM_BELL},    // 10
    {ITEM_BELL, ITEM_BELL},                  // 11
    {ITEM_BELL, ITEM_BELL},                  // 12
    {ITEM_KEY, ITEM_KEY, ITEM_BELL},         // 13
    {ITEM_BELL, ITEM_BELL},                  // 14
    {ITEM_BELL, ITEM_WATER_CAT, ITEM_BELL},  // 15
    {ITEM_BELL, ITEM_BELL, ITEM_BELL},       // 16
    {ITEM_BELL, ITEM_BELL},                  // 17
    {ITEM_BELL},                             // 18
    {ITEM_BELL},                             // 19
    {ITEM_BELL, ITEM_BELL, ITEM_BELL},       // 20
    {ITEM_BELL, ITEM_DARK_CAT, ITEM_BELL},   // 21
    {ITEM_BELL, ITEM_BELL},                  // 22
    {ITEM_BELL, ITEM_KEY},                   // 23
    {ITEM_BELL, ITEM_BELL},                  // 24
    {ITEM_BELL, ITEM_BELL},                  // 25
    {ITEM_BELL, ITEM_SMALL_CAT, ITEM_BELL},  // 26
    {ITEM_BELL, ITEM_KEY},                   // 27
    {ITEM_BELL, ITEM_BELL},                  // 28
    {ITEM_BELL, ITEM_BELL},                  // 29
    {ITEM_BELL, ITEM_BELL},                  // 30
    {ITEM_BELL},                             // 31
    {ITEM_BELL},                             // 32
    {ITEM_BELL, ITEM_BELL},                  // 33
    {ITEM_BELL, ITEM_BELL},                  // 34
    {ITEM_BELL, ITEM_BELL, ITEM_BELL},       // 35
    {ITEM_BELL, ITEM_BELL, ITEM_BELL},       // 36
    {ITEM_KEY, ITEM_BELL},                   // 37
    {ITEM_BELL},                             // 38
    {ITEM_BELL, ITEM_BELL, ITEM_BELL},       // 39
    {ITEM_BELL, ITEM_BELL},                  // 40
    {ITEM_BELL, ITEM_BELL},                  // 41
    {ITEM_GLIDE_CAT, ITEM_KEY, ITEM_BELL},   // 42
    {ITEM_BELL, ITEM_BELL, ITEM_BELL},       // 43
    {ITEM_KEY, ITEM_BELL},                   // 44
    {ITEM_KEY, ITEM_BELL},                   // 45
    {ITEM_BELL},                             // 46
    {ITEM_BELL, ITEM_BELL},                  // 47
    {ITEM_BELL, ITEM_BELL},                  // 48
    {ITEM_BELL},                             // 49
    {ITEM_BELL},                             // 50
    {ITEM_BELL},                             // 51
    {ITEM_BELL},                             // 52
    {ITEM_BELL},                             // 53
    {ITEM_BELL},                             // 54
};
constexpr Row TestLevel{ITEM_BELL};

int savedMask(int level) {
    return isRealLevel(level) ? Utils.Slot.levelItems[level - 1] : 0;
}

}  // namespace

std::span<const ItemId> Items(int level) {
    const Row& row = isRealLevel(level) ? Levels[level - 1] : TestLevel;
    // The span points into a static table, so it stays valid for as long as the program runs.
    return {row.items.data(), row.count};
}

bool HasItem(ItemId item) {
    return Utils.Slot.playerInventory[item] > 0;
}

bool HasAHelper() {
    const auto& counts = Utils.Slot.playerInventory;
    // Takes the ids from the coconut helper to the ice bird helper as one unbroken range, both
    // ends included. A helper with an id outside it would not be counted.
    return std::any_of(&counts[ITEM_COCONUT_HELPER], &counts[ITEM_ICE_BIRD_HELPER + 1],
                       [](int count) { return count > 0; });
}

bool HasItemBeenGot(int index) {
    // An index without a collectible has the bit 0, and the test level has the mask 0, so both
    // give false.
    return (savedMask(Utils.CurrentLevel) & itemBit(index)) != 0;
}

bool HasAllItems(int level) {
    // Three items give 0b111, or 7. A saved mask of 5 lacks the middle item, so 5 & 7 is not 7 and
    // the answer is false.
    const int all = (1 << Items(level).size()) - 1;
    return (savedMask(level) & all) == all;
}

// Must run before this run's items are marked in `levelItems`, or they would count as already got.
// It marks nothing itself, so a second call would add the items and coins again.
void AddNewItemsToInventory() {
    const auto items = Items(Utils.CurrentLevel);
    for (int index = 0; index < std::ssize(items); ++index) {
        // With a saved mask of 1 in level 5, collecting places 0 and 1 adds the key but not the
        // first bell again.
        if (Utils.isItemCollected(index) && !HasItemBeenGot(index)) ++Utils.Slot.playerInventory[items[index]];
    }
    Utils.Slot.playerInventory[ITEM_COIN] += Utils.PlayerCoins;
}

// The count is not held at 0, so the caller must know that `amount` is there.
void RemoveItem(ItemId item, int amount) {
    Utils.Slot.playerInventory[item] -= amount;
}

}  // namespace LevelItems
