// Every kind of thing that a layout can place is placed in some level, so that none is built and never met.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "levels/layout_file.hpp"
#include "levels/layout_symbols.hpp"
#include "support/game_test.hpp"

namespace {

class PlacedKindsTest : public GameTest {
protected:
    PlacedKindsTest() {
        for (int world = 1; world <= 6; ++world) {
            for (int level = 1; level <= 9; ++level) {
                const LayoutClip layout = loadLayout(Utils.platform->assets, "Map" + std::to_string(world) + "_" + std::to_string(level));
                for (const LayoutSymbol& symbol : layout.children) placed.insert(symbol.symbolClass);
            }
        }
    }

    /// The symbol classes of the vocabulary that no level holds, but for those that only a level's script places.
    template <class Type>
    std::string unplaced(std::span<const SymbolRule<Type>> rules,
                         std::initializer_list<std::string_view> scriptedOnly = {}) const {
        std::string missing;
        for (const SymbolRule<Type>& rule : rules) {
            if (std::ranges::find(scriptedOnly, rule.symbolClass) != scriptedOnly.end()) continue;
            if (!placed.contains(std::string(rule.symbolClass))) missing += std::string(rule.symbolClass) + " ";
        }
        return missing;
    }

    std::set<std::string, std::less<>> placed;
};

TEST_F(PlacedKindsTest, EveryEnemyTalkerItemAndObjectIsMetInSomeLevel) {
    EXPECT_EQ(unplaced(EnemySymbols), "");
    EXPECT_EQ(unplaced(NPCSymbols), "");
    EXPECT_EQ(unplaced(ItemSymbols), "");
    EXPECT_EQ(unplaced(CollisionSymbols), "");
    EXPECT_EQ(unplaced(DecorationSymbols), "");
}

}  // namespace
