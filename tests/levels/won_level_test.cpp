/*
 * Checks what saveWonLevel writes to the save slot and reports to the game services after a win:
 * unlocked levels, best times, world scores and the bell achievement. Most tests go through win,
 * which plays a level for a given time on the fake device clock.
 */
#include "levels/won_level.hpp"

#include <gmock/gmock.h>

#include "game_utils/level_items.hpp"
#include "support/level_test.hpp"

namespace {

using testing::ElementsAre;
using testing::Pair;

class WonLevelTest : public LevelTest {
protected:
    // The level number must be set before the start, and the wait must follow it, since the run's
    // time is what passes in between. Each win also collects item 0.
    void win(int number, int seconds = 30, bool bySecretExit = false) {
        Utils.CurrentLevel = number;
        start(TestLayout::flat());
        platform.device.wait(seconds * 1000);
        level->IS_SECRET_EXIT = bySecretExit;
        Utils.ItemCollected(0);
        saveWonLevel(*level);
    }
};

TEST_F(WonLevelTest, EarnsWhatItsExitLeadsTo) {
    const struct {
        int level;
        bool bySecretExit;
        std::vector<int> earned;
        bool isTimed = true;
    } cases[] = {
        {4, false, {5}},   {4, true, {49}},        {43, true, {54}},      {5, true, {}},
        {48, false, {55}}, {49, false, {}, false}, {0, false, {}, false}, {55, false, {}, false},
    };
    for (const auto& [number, bySecretExit, expected, isTimed] : cases) {
        SCOPED_TRACE(number);
        // Unlocks and times add up in the slot, so each case needs an empty one.
        Utils.Slot = {};
        win(number, 30, bySecretExit);
        std::vector<int> earned;
        // Entry 0 belongs to level 1 and is skipped; entry + 1 is the level's number.
        for (int entry = 1; entry < GameSlot::LevelEntries; ++entry) {
            if (Utils.Slot.levelSeqUnlocked[entry]) earned.push_back(entry + 1);
        }
        EXPECT_EQ(earned, expected);
        EXPECT_EQ(std::ranges::count(Utils.Slot.levelTime, 30), isTimed);
    }
}

TEST_F(WonLevelTest, OnlyAFasterRunIsARecordAndScoresForACompleteWorld) {
    // Entries 8 to 13 are levels 9 to 14. With level 15 won, only level 16 lacks a time, so no
    // score is sent yet.
    std::fill_n(Utils.Slot.levelTime.begin() + 8, 6, 100);
    win(15, 40);
    EXPECT_THAT(platform.gameServices.scores, ElementsAre());

    for (const auto& [seconds, isRecord] : {std::pair{30, true}, {30, false}, {31, false}, {29, true}}) {
        win(16, seconds);
        EXPECT_EQ(Utils.IS_NEW_RECORD, isRecord) << seconds;
    }
    // The score is the world's total in milliseconds: 600 + 40 + 30 seconds make 670'000, and the
    // 29 second run makes 669'000. Equalling the best time sends nothing.
    EXPECT_THAT(platform.gameServices.scores, ElementsAre(Pair(testing::_, 670'000), Pair(testing::_, 669'000)));
}

TEST_F(WonLevelTest, ARunThatWasNeverTimedKeepsTheBestTime) {
    Utils.Slot.levelTime[0] = 20;
    // Built but not started, the level has no run time; taken as 0 seconds, it would beat the 20.
    build(TestLayout::flat());
    saveWonLevel(*level);
    EXPECT_EQ(Utils.Slot.levelTime[0], 20);
}

TEST_F(WonLevelTest, TheLastBellUnlocksItsAchievement) {
    Utils.Slot.playerInventory[LevelItems::ITEM_BELL] = 90;
    win(1);
    win(1);
    EXPECT_THAT(platform.gameServices.achievements, ElementsAre());
    win(2);
    EXPECT_THAT(platform.gameServices.achievements, ElementsAre("ALL_BELLS"));
}

}  // namespace
