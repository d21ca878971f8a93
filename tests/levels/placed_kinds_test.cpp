// Every kind of enemy, talker, item, object and decoration that a layout can place is placed in some level, so that none is built
// and then never met.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "levels/layout_file.hpp"
#include "levels/layout_symbols.hpp"
#include "levels/level_data.hpp"
#include "levels/scripts_manager.hpp"
#include "support/game_test.hpp"

namespace {

using Names = std::initializer_list<std::string_view>;

class PlacedKindsTest : public GameTest {
protected:
    PlacedKindsTest() {
        for (int world = 1; world <= 6; ++world) {
            for (int number = 1; number <= 9; ++number) {
                LevelData data;
                const std::string name = "Map" + std::to_string(world) + "_" + std::to_string(number);
                const ScriptsManager scripts(loadLayout(Utils.platform->assets, name), data);
                collect(scripts.levelEnemies, enemies);
                collect(scripts.levelNPCs, npcs);
                collect(scripts.levelItems, items);
                collect(scripts.levelCollisions, collisions);
                collect(scripts.levelDecorations, decorations);
            }
        }
    }

    template <class Record, class Type>
    static void collect(const std::vector<Record>& records, std::set<Type>& into) {
        for (const Record& record : records) into.insert(record.type);
    }

    /// The kinds that no level places, each named by the first symbol that makes it. `scripted` are those that only a
    /// level's script puts in the world.
    template <class Type>
    static std::string unplaced(std::span<const SymbolRule<Type>> rules, const std::set<Type>& placed,
                                Names scripted = {}) {
        std::string missing;
        std::set<Type> named;
        for (const SymbolRule<Type>& rule : rules) {
            if (placed.contains(rule.type) || !named.insert(rule.type).second) continue;
            if (std::ranges::find(scripted, rule.symbolClass) == scripted.end()) {
                missing += std::string(rule.symbolClass) + " ";
            }
        }
        return missing;
    }

    std::set<EnemyType> enemies;
    std::set<NPCType> npcs;
    std::set<ItemType> items;
    std::set<CollisionType> collisions;
    std::set<DecorationType> decorations;
};


TEST_F(PlacedKindsTest, EveryEnemyTalkerItemAndObjectIsMetInSomeLevel) {
    // The bosses and the waiting cats come with their levels' scripts, and so do the arenas' walls.
    const std::string missing = unplaced(EnemySymbols, enemies, {"GiantWoodBeetleScript1"}) + "| " +
                                unplaced(NPCSymbols, npcs, {"BigCatScript1"}) + unplaced(ItemSymbols, items) +
                                unplaced(CollisionSymbols, collisions, {"FullAreaCollisionScript"}) + "| " +
                                unplaced(DecorationSymbols, decorations);
    EXPECT_EQ(missing, "| | ");
}

}  // namespace
