#include "game_utils/save_manager.hpp"

#include "game_utils/level_items.hpp"
#include "support/game_test.hpp"

using namespace LevelItems;

namespace {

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
    const std::string damaged[] = {
        "",
        "[]",
        "\xFF\xFE{",
        std::string(100'000, '['),
        good.substr(0, good.size() / 2),
        replaced(good, R"("MusicOn":true)", R"("MusicOn":1)"),
        replaced(good, R"("levelTime")", R"("levelTimes")"),
        replaced(good, R"("gameVariables":[5)", R"("gameVariables":[6)"),
        replaced(good, R"("gameVariables":[5,0,0)", R"("gameVariables":[5,0,-1)"),
        replaced(good, R"("doorUnlocked":[false,)", R"("doorUnlocked":[)"),
        replaced(good, R"("doorUnlocked":[false)", R"("doorUnlocked":[null)"),
        replaced(good, "777", "-1"),
        replaced(good, "777", "7.5"),
        replaced(good, "777", "4294967297"),
    };
    for (const std::string& text : damaged) {
        platform.storage.keptAside.clear();
        storedText() = text;
        restart();
        EXPECT_TRUE(platform.storage.keptAside == std::vector{text}) << "row " << &text - damaged;
        EXPECT_TRUE(Utils.Slot == GameSlot());
    }
}

TEST_F(SaveManagerTest, WhatAFailedWriteLostGoesOutWithTheNextSave) {
    platform.storage.full = true;
    Utils.Slot = playedSlot();
    SaveManager::SaveSlot();
    platform.storage.full = false;
    SaveManager::Save();
    restart();
    EXPECT_TRUE(Utils.Slot == playedSlot());
}
