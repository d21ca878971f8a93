/*
 * Checks what reaches the store and what comes back, using restart() to load it afresh into the
 * live Utils.Slot. One played slot serves as the data: tests save it whole or in parts, reset it,
 * damage its stored text or let a write fail, then compare the loaded slot with the expected one.
 * The test storage also records the texts it set aside and the reasons given.
 */
#include "game_utils/save_manager.hpp"

#include <gmock/gmock.h>

#include "game_utils/level_items.hpp"
#include "support/game_test.hpp"

using namespace LevelItems;

namespace {

// Touches many parts of the slot, so that a part saved by mistake or lost shows up. The 5 and the
// 777 also appear in the stored text, where the damage test replaces them.
GameSlot playedSlot() {
    GameSlot slot;
    slot.levelUnlocked[3] = slot.levelSeqUnlocked[4] = slot.doorUnlocked[2] = true;
    slot.levelTime[3] = 81;
    slot.levelItems[3] = 5;
    slot.gameProgression[1] = 1;
    slot.gameVariables[GameSlot::VARIABLE_CAT] = 5;
    slot.gameVariables[GameSlot::VARIABLE_DOUBLE_TAP] = 0;
    slot.playerInventory[ITEM_COIN] = 777;
    slot.playerInventory[ITEM_BAT_HELPER] = 2;
    return slot;
}

// Changes the first match. If the text does not hold the pattern, find() returns npos and
// replace() throws out_of_range, so a pattern that no longer fits cannot pass unnoticed.
std::string replaced(std::string text, std::string_view from, std::string_view to) {
    return text.replace(text.find(from), from.size(), to);
}

class SaveManagerTest : public GameTest {
protected:
    std::string& storedText() { return platform.storage.stores["android_purr_quest_1"]; }
};

}  // namespace

TEST_F(SaveManagerTest, EachSaveKeepsItsOwnPartAndNoOther) {
    using Change = void (*)(GameSlot&, const GameSlot&);
    // Each row pairs a save with what it should leave in an otherwise new slot. SaveItemsAndDoors,
    // for one, keeps the inventory and the door but not levelUnlocked or levelSeqUnlocked.
    const std::pair<void (*)(), Change> cases[] = {
        {SaveManager::SaveSlot, [](GameSlot& kept, const GameSlot& live) { kept = live; }},
        {SaveManager::Save, [](GameSlot&, const GameSlot&) {}},
        {SaveManager::SaveGameVariables,
         [](GameSlot& kept, const GameSlot& live) { kept.gameVariables = live.gameVariables; }},
        {SaveManager::SaveGameProgression, [](GameSlot& kept, const GameSlot&) { kept.gameProgression[1] = 1; }},
        {[] { SaveManager::SaveInventory(true); },
         [](GameSlot& kept, const GameSlot&) { kept.playerInventory[ITEM_COIN] = 777; }},
        {[] { SaveManager::SaveInventory(); },
         [](GameSlot& kept, const GameSlot& live) { kept.playerInventory = live.playerInventory; }},
        {SaveManager::SaveItemsAndDoors,
         [](GameSlot& kept, const GameSlot& live) {
             kept.playerInventory = live.playerInventory;
             kept.doorUnlocked[2] = true;
         }},
    };
    for (const auto& [save, change] : cases) {
        // Clears what the previous row stored, which could otherwise be loaded along with this
        // row's part.
        SaveManager::Reset();
        Utils.Slot = playedSlot();
        save();
        restart();
        GameSlot expected;
        change(expected, playedSlot());
        EXPECT_TRUE(Utils.Slot == expected);
    }
}

TEST_F(SaveManagerTest, AResetKeepsTheSwitchesAndRestoresTheSensitivity) {
    Utils.Slot = playedSlot();
    Utils.MusicOn = false;
    SaveManager::SaveSlot();
    SaveManager::Save();
    restart();
    // The played slot has VARIABLE_DOUBLE_TAP at 0, which loads as 1.33; the reset below puts the
    // ratio back at once, without a restart.
    EXPECT_EQ(Utils.DOUBLE_TAP_RATIO, 1.33);

    SaveManager::Reset();
    EXPECT_EQ(Utils.DOUBLE_TAP_RATIO, 1);
    restart();
    EXPECT_TRUE(Utils.Slot == GameSlot());
    EXPECT_FALSE(Utils.MusicOn);
    EXPECT_TRUE(Utils.SoundOn);
}

TEST_F(SaveManagerTest, ADamagedStoreIsKeptAsideAndPlayStartsFresh) {
    Utils.Slot = playedSlot();
    SaveManager::SaveSlot();
    const std::string good = storedText();
    // Each with what the player is told is wrong with it.
    const std::pair<std::string, std::string> damaged[] = {
        {"", "the text is not valid JSON, at byte 1"},
        {"[]", "the text is array, not a JSON object"},
        {"\xFF\xFE{", "the text is not valid JSON"},
        {std::string(100'000, '['), "the text is not valid JSON, at byte 100001"},
        {good.substr(0, good.size() / 2), "slot.levelSeqUnlocked is not valid JSON"},
        {replaced(good, R"("MusicOn":true)", R"("MusicOn":"yes")"), "MusicOn is string, not true or false"},
        {replaced(good, R"("MusicOn":true)", R"("MusicOn":1)"), "MusicOn is number, not true or false"},
        {replaced(good, R"("levelTime")", R"("levelTimes")"), "slot[0] has no levelTime"},
        {replaced(good, R"("gameVariables":[5)", R"("gameVariables":[6)"),
         "slot[0].gameVariables[0] is 6, outside 0 to 5"},
        {replaced(good, R"("gameVariables":[5,0,0)", R"("gameVariables":[5,0,-1)"),
         "slot[0].gameVariables[2] is -1, outside 0 to 7"},
        {replaced(good, R"("doorUnlocked":[false,)", R"("doorUnlocked":[)"),
         "slot[0].doorUnlocked holds 299 entries, not 300"},
        {replaced(good, R"("doorUnlocked":[false)", R"("doorUnlocked":[null)"),
         "slot[0].doorUnlocked[0] is null, not true or false"},
        {replaced(good, "777", "-1"), "slot[0].playerInventory[4] is -1, outside 0 to"},
        {replaced(good, "777", "7.5"), "slot[0].playerInventory[4] is 7.5, not a whole number"},
        {replaced(good, "777", "4294967297"), "slot[0].playerInventory[4] is 4294967297, outside 0 to"},
        {replaced(good, "777", "1e400"), "slot.playerInventory holds a number too large to read"},
    };
    // Two rows are less plain than the rest: 100,000 open brackets must be read through to byte
    // 100001, and 4294967297 must be checked before it is narrowed, since it is 2^32 + 1 and would
    // become 1 in 32 bits.
    for (std::size_t row = 0; row < std::size(damaged); ++row) {
        const auto& [text, reason] = damaged[row];
        platform.storage.keptAside.clear();
        platform.storage.reasons.clear();
        storedText() = text;
        restart();
        // Compared inside EXPECT_TRUE, so a failure names the row and does not print 100,000
        // brackets.
        EXPECT_TRUE(platform.storage.keptAside == std::vector{text}) << "row " << row;
        ASSERT_EQ(platform.storage.reasons.size(), 1U) << "row " << row;
        EXPECT_THAT(platform.storage.reasons[0], testing::StartsWith(reason)) << "row " << row;
        EXPECT_TRUE(Utils.Slot == GameSlot());
    }
}

TEST_F(SaveManagerTest, WhatAFailedWriteLostGoesOutWithTheNextSave) {
    platform.storage.full = true;
    Utils.Slot = playedSlot();
    // Fails, as the store is full. The Save below keeps nothing of the slot on its own, as the
    // table of saves shows, so the slot can come back only if the failed part was still waiting.
    SaveManager::SaveSlot();
    platform.storage.full = false;
    SaveManager::Save();
    restart();
    EXPECT_TRUE(Utils.Slot == playedSlot());
}
