/*
 * Places characters on a flat level, one at a time or all together, and checks where they face,
 * which line they have and when their dialog opens and closes. `meet` builds a level around one
 * character, `placeHero` sets the cat's distance from it, and the steps that follow let it react.
 */
#include "entities/npcs/npcs_manager.hpp"
#include "levels/layout_symbols.hpp"
#include "support/script_test.hpp"

namespace {

constexpr double GroundY = 96;

class TalkersTest : public ScriptTest {
protected:
    /// It stands at x 200, facing left.
    NPC& meet(const char* symbol, const char* name = "") {
        // Each call replaces the level, so a character returned by an earlier call must not be
        // used after it.
        level.reset();
        start(TestLayout::flat().add({symbol, name, 208, GroundY}));
        return *level->npcsManager->npcs[0];
    }
};

TEST_F(TalkersTest, EveryCharacterOfALayoutIsBuiltAndLivesOn) {
    TestLayout layout = TestLayout::flat();
    double x = 0;
    for (const auto& rule : NPCSymbols) layout.add({std::string(rule.symbolClass), "", 100 + (x += 20), GroundY});
    start(layout);
    step(700);
    EXPECT_EQ(level->npcsManager->npcs.all<NPC>().size(), 26U);
    screenshot("characters");
}

TEST_F(TalkersTest, OnlySomeTurnToACatThatIsMoreThanATileBehindThem) {
    // The talker is at 200. A cat at 216 is exactly one tile away and is ignored, 217 makes the
    // grey islander turn, and 264 is too far. The other two do not turn at 230, well inside that
    // range.
    for (const auto& [symbol, catX, facing] : {std::tuple{"GreyIslanderScript1", 216, LEFT},
                                               {"GreyIslanderScript1", 217, RIGHT},
                                               {"GreyIslanderScript1", 264, LEFT},
                                               {"BlueIslanderScript1", 230, LEFT},
                                               {"TamedGoatScript", 230, LEFT}}) {
        const NPC& talker = meet(symbol);
        placeHero(catX, GroundY);
        step(30);
        EXPECT_EQ(talker.DIRECTION, facing) << symbol << catX;
    }
}

TEST_F(TalkersTest, SomeLookAroundUnlessTheyWatchTheCat) {
    for (const auto& [symbol, catX, turns] : {std::tuple{"GreyIslanderScript1", 60, true},
                                              {"GreyIslanderScript1", 180, false},
                                              {"TamedGoatScript", 180, true},
                                              {"BigAcornScript1", 60, false}}) {
        const NPC& talker = meet(symbol);
        placeHero(catX, GroundY);
        step(350);
        EXPECT_EQ(talker.DIRECTION, LEFT);
        // The look round, where there is one, comes after step 350 and shows at step 630.
        step(280);
        EXPECT_EQ(talker.DIRECTION == RIGHT, turns) << symbol << catX;
    }
}

TEST_F(TalkersTest, TheTamedGoatHasLinesOfItsOwn) {
    const NPC& goat = meet("TamedGoatScript", "goat_1");
    EXPECT_EQ(goat.lineKey(), "npc_small_farmer_1");
    placeHero(175, GroundY);
    stepUntil([&] { return balloon() && balloon()->isWaitingForInput(); });
    screenshot("goat");
}

TEST_F(TalkersTest, ARatingIsAskedForByOneVillagerUntilItIsGiven) {
    meet("SmallAcornScript1", "child_1");
    EXPECT_EQ(level->npcsManager->getRateMeNPC(), nullptr);

    const NPC& asker = meet("SmallAcornScript1", "child_3");
    EXPECT_EQ(level->npcsManager->getRateMeNPC(), &asker);
    step(20);
    screenshot("free_coins");
    placeHero(175, GroundY);
    stepUntil([&] { return balloon() && balloon()->isWaitingForInput(); });
    screenshot("rate_request");
    // A handle turns empty when its dialog is destroyed, so it can tell that the request has gone
    // and that the balloon checked next is a new one.
    const Handle<Dialog> request = balloon();
    level->rateAndroid();
    step();
    EXPECT_FALSE(request);
    ASSERT_NE(balloon(), nullptr);
    placeHero(60, GroundY);
    stepUntil([&] { return balloon() == nullptr; });

    // A new level with the same villager: the rating outlives the level it was given in.
    meet("SmallAcornScript1", "child_3");
    EXPECT_EQ(level->npcsManager->getRateMeNPC(), nullptr);
}

}  // namespace
