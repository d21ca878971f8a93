/*
 * Carries out the words of a route's `save` step on a `GameSlot`. `editSave` takes a keyword and
 * its value at a time until no words are left, and writes each edit at once, so those before a
 * faulty word have already been made when it throws. Levels count from 1 in a route and from 0 in
 * the slot.
 */
#include "playtest/starting_save.hpp"

#include <stdexcept>

#include "game_utils/game_slot.hpp"
#include "playtest/moves.hpp"
#include "playtest/step_words.hpp"

namespace playtest {

namespace {

constexpr int MostItems = 99'999;
constexpr int HelperCount = 7;
constexpr int LastEntry = GameSlot::LevelEntries - 1;

void own(Cat cat, GameSlot& slot) {
    // The grey cat has no item, so the table begins with the next one: big is 1 and has item 0.
    if (cat != Cat::Grey) slot.playerInventory[CatItems[static_cast<int>(cat) - 1]] = 1;
}

}  // namespace

void revealUpTo(int level, GameSlot& slot) {
    // Only unlocks: 3 sets entries 0 to 2, 0 sets nothing, and later levels keep what they had.
    for (int entry = 0; entry < level; ++entry) slot.levelSeqUnlocked[entry] = slot.levelUnlocked[entry] = true;
}

void editSave(StepWords& words, GameSlot& slot) {
    using namespace LevelItems;
    while (!words.isEmpty()) {
        if (words.take("own")) {
            own(words.cat(), slot);
        } else if (words.take("cat")) {
            const Cat cat = words.cat();
            // The cat being played is also made an owned one.
            own(cat, slot);
            slot.gameVariables[GameSlot::VARIABLE_CAT] = static_cast<int>(cat);
        } else if (words.take("bells")) {
            slot.playerInventory[ITEM_BELL] = words.count(MostItems);
        } else if (words.take("keys")) {
            slot.playerInventory[ITEM_KEY] = words.count(MostItems);
        } else if (words.take("purse")) {
            slot.playerInventory[ITEM_COIN] = words.count(MostItems);
        } else if (words.take("helper")) {
            // Helper 1 is the coconut helper's item and the others follow it in order; 0 adds
            // none. Naming a helper twice gives two.
            if (const int helper = words.count(HelperCount)) ++slot.playerInventory[ITEM_COCONUT_HELPER + helper - 1];
        } else if (words.take("revealed")) {
            revealUpTo(words.count(LevelCount), slot);
        } else if (words.take("earned")) {
            // Sets one entry of one array, where "revealed" sets both arrays for every level up to
            // its number.
            if (const int level = words.count(LevelCount)) slot.levelSeqUnlocked[level - 1] = true;
        } else if (words.take("door")) {
            // Doors are numbered from 0, so the number is the index itself.
            slot.doorUnlocked[words.count(LastEntry)] = true;
        } else if (words.take("progress")) {
            slot.gameProgression[words.count(LastEntry)] = 1;
        } else {
            throw std::runtime_error(
                "a save takes: own CAT, cat CAT, bells N, keys N, purse N, helper N, revealed N, earned N, door N, "
                "progress N");
        }
    }
}

}  // namespace playtest
