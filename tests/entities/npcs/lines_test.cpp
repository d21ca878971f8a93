#include "entities/npcs/npcs_manager.hpp"
#include "levels/layout_file.hpp"
#include "levels/level_numbers.hpp"
#include "levels/worlds/level_factory.hpp"
#include "strings_manager.hpp"
#include "support/script_test.hpp"

namespace {

using CharactersLines = ScriptTest;

// A character's key is its kind's prefix and the id that its level gives it; a slip in either shows the player the
// table's "not found" text.
TEST_F(CharactersLines, EveryCharacterThatTalksInAnyLevelHasALine) {
    std::string silent;
    int talkers = 0;
    for (int number = 1; number <= LevelCount; ++number) {
        Utils.CurrentLevel = number;
        startPlan(loadLayout(Utils.platform->assets, layoutNameOf(number)), planOf(number));
        for (const NPC& npc : level->npcsManager->npcs) {
            const std::string key = npc.lineKey();
            if (key.empty()) continue;
            ++talkers;
            if (StringsManager::GetString(key) == StringsManager::GetString("")) {
                silent += "level " + std::to_string(number) + ": " + key + "\n";
            }
        }
    }
    EXPECT_GT(talkers, 50);
    EXPECT_EQ(silent, "");
}

}  // namespace
