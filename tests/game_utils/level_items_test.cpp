/*
 * Checks which collectibles the levels hold and how often each reaches the inventory, by setting
 * the current level and its item bits in Utils and comparing the stock afterwards.
 */
#include "game_utils/level_items.hpp"

#include "support/game_test.hpp"

using namespace LevelItems;
using LevelItemsTest = GameTest;

TEST_F(LevelItemsTest, TheLevelsHoldEveryBellAndKeyAndEachCatOnce) {
    for (int level = 1; level <= LevelCount; ++level) {
        Utils.CurrentLevel = level;
        Utils.PlayerItems = 0b111;
        AddNewItemsToInventory();
    }
    const auto& owned = Utils.Slot.playerInventory;
    // The end pointer leaves out the coconut helper itself.
    EXPECT_EQ(std::vector(owned.begin(), &owned[ITEM_COCONUT_HELPER]), (std::vector{92, 9, 1, 1, 0, 1, 1, 1}));
    EXPECT_FALSE(HasAHelper());
}

TEST_F(LevelItemsTest, ACollectibleCountsOnceAndCoinsEveryTime) {
    Utils.CurrentLevel = 13;
    Utils.Slot.levelItems[12] = 0b001;
    // Level 13 has its record at index 12, where bit 0 is already set. So index 0 adds nothing,
    // index 1 counts once, and -1 and 40 are ignored.
    for (const int index : {0, 1, 1, -1, 40}) Utils.ItemCollected(index);
    Utils.AddCoins(3);
    AddNewItemsToInventory();

    const auto& owned = Utils.Slot.playerInventory;
    EXPECT_EQ(std::tuple(owned[ITEM_KEY], owned[ITEM_BELL], owned[ITEM_COIN]), std::tuple(1, 0, 6));
    EXPECT_FALSE(HasAllItems(13));
    Utils.Slot.levelItems[12] = 0b111;
    EXPECT_TRUE(HasAllItems(13));
    EXPECT_FALSE(HasItemBeenGot(-1));
}

TEST_F(LevelItemsTest, TheTestLevelHasOneBellAndNoRecord) {
    Utils.Slot.levelItems.fill(1);
    for (const int level : {0, -3, 55, 1000}) {
        Utils.CurrentLevel = level;
        EXPECT_EQ(Items(level).size(), 1U);
        EXPECT_FALSE(HasItemBeenGot(0));
    }
}
