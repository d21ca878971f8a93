/*
 * Plays a visit to a small level through its host and checks what is kept when it ends. The
 * fixture gives LevelState its own level and its own panels, which wait for an answer and note the
 * order in which they were opened. Storage is checked by destroying the game and restarting, so
 * that values still held in memory cannot pass for saved ones.
 */
#include "states/level_state.hpp"

#include <gmock/gmock.h>

#include "entities/hero.hpp"
#include "game.hpp"
#include "game_utils/level_items.hpp"
#include "levels/level.hpp"
#include "support/game_test.hpp"
#include "support/test_layout.hpp"

namespace {

using testing::ElementsAre;

TEST(LevelFactory, NamesALayoutForEveryNumber) {
    // The first 48 numbers run through six worlds of eight: 9 is the first of world 2. From 49 to
    // 54 comes the ninth level of each world, and numbers outside 1 to 54 fall back to TestMap.
    const std::pair<int, std::string> cases[] = {{1, "Map1_1"},  {8, "Map1_8"},  {9, "Map2_1"},  {48, "Map6_8"},
                                                 {49, "Map1_9"}, {54, "Map6_9"}, {0, "TestMap"}, {55, "TestMap"}};
    for (const auto& [number, name] : cases) EXPECT_EQ(layoutNameOf(number), name);
}

/// Stays open until the test, or the back key, answers for the player.
struct WaitingPanel : Panel {
    void popUp() override {}
    void update() override {}
    void backButtonAndroid() override { GET_OUT_FLAG = true; }
};

class LevelStateTest : public GameTest {
protected:
    LevelStateTest() {
        const auto makeLevel = [] {
            // The cat starts at C on flat ground, between the exit door E and the goal G, so
            // holding left or right is enough to end the visit.
            return Level::create(TestLayout(R"(
                ................
                ................
                ..E...C....G....
                ################)"));
        };
        const auto makePanel = [this](LevelPanel kind, Level&) {
            opened.push_back(kind);
            return std::make_unique<WaitingPanel>();
        };
        game.emplace(std::make_unique<LevelState>(makeLevel, makePanel));
        stepUntil([&] { return level().isPlaying(); }, *game);
        // Gives each run something to lose or keep: three coins and item 0.
        Utils.AddCoins(3);
        Utils.ItemCollected(0);
    }

    // Valid only while the level is the current screen, as the pointer is not checked.
    LevelState& host() { return *game->screen<LevelState>(); }
    Level& level() { return host().level(); }
    void play(int frames = 1) { step(*game, frames); }

    // The result goes in before the flag, because the host reads it once the panel asks to close.
    // The one frame played lets that happen.
    void answer(PanelResult result = {}) {
        ASSERT_NE(host().panel(), nullptr);
        host().panel()->result = result;
        host().panel()->GET_OUT_FLAG = true;
        play();
    }

    /// Plays to the visit's end, and starts the program anew to see what it has stored.
    void expectEnd(LevelState::Choice choice) {
        // The choice is read as soon as the fade begins, while the level is still the current
        // screen.
        stepUntil([&] { return game->fade() != nullptr; }, *game);
        EXPECT_EQ(host().choice, choice);
        game.reset();
        restart();

        const bool isWon = choice == LevelState::Won;
        // A time below zero stands for a level not yet won.
        EXPECT_EQ(Utils.Slot.levelTime[0] >= 0, isWon);
        EXPECT_EQ(Utils.Slot.levelItems[0], isWon ? 1 : 0);
        EXPECT_EQ(Utils.Slot.playerInventory[LevelItems::ITEM_BELL], isWon ? 1 : 0);
        EXPECT_EQ(Utils.Slot.playerInventory[LevelItems::ITEM_COIN], isWon ? 6 : 0);
        EXPECT_EQ(Utils.Slot.levelSeqUnlocked[1], isWon);
    }

    std::vector<LevelPanel> opened;
    std::optional<Game> game;
};

TEST_F(LevelStateTest, AWinSavesTheRun) {
    platform.press(Key::Right);
    expectEnd(LevelState::Won);
}

TEST_F(LevelStateTest, AGameOverSavesNothing) {
    level().hero().gameOver();
    expectEnd(LevelState::Left);
}

TEST_F(LevelStateTest, TheExitDoorSavesNothing) {
    platform.press(Key::Left);
    expectEnd(LevelState::Left);
}

TEST_F(LevelStateTest, QuittingFromAPauseThatCameWithTheWinSavesNothing) {
    platform.pressBack();
    // The win and the pause fall into the same frame; quitting from the pause must then count for
    // more than the win.
    level().won();
    play();
    answer({.QUIT_FLAG = true});
    EXPECT_NE(host().panel(), nullptr) << "the panel stays under the fade";
    expectEnd(LevelState::Left);
}

TEST_F(LevelStateTest, AHelperDoesNotComeAlongOutOfTheLevel) {
    level().changeHelper(1, true);
    // Leaving through exitState drops the helper. The next test destroys the game without this
    // call, and there the helper is still stored.
    host().exitState(*game);
    game.reset();
    restart();
    EXPECT_EQ(Utils.Slot.gameVariables[GameSlot::VARIABLE_HELPER], 0);
}

TEST_F(LevelStateTest, AHelperOutlastsAProgramThatEndsInMidLevel) {
    level().changeHelper(1, true);
    game.reset();
    restart();
    EXPECT_EQ(Utils.Slot.gameVariables[GameSlot::VARIABLE_HELPER], 1);
}

TEST_F(LevelStateTest, PanelsOpenOneAtATimeOverAStillLevelAndHandItTheirAnswers) {
    platform.press(Key::Right);
    // All three are asked for in one frame, yet they open one after another, in the order checked
    // below.
    Utils.RandomHelperOn = Utils.HelperOn = Utils.CatOn = true;
    play();
    const double x = level().hero().xPos;
    play(30);
    // The right key is down all the while, so the cat would have moved if the level were not
    // standing still.
    EXPECT_EQ(level().hero().xPos, x);

    answer({.CAT_INDEX = 4});
    EXPECT_EQ(level().hero().cat(), Cat::Small);
    play();
    answer({.HELPER_INDEX = 7});
    // One more frame, so that the next panel is open before it is answered.
    play();
    platform.device.queueRandom({0.3});
    answer({.GOLDEN_CAT_FLAG = true});

    EXPECT_THAT(opened, ElementsAre(LevelPanel::Cat, LevelPanel::Helper, LevelPanel::RandomHelper));
    EXPECT_EQ(Utils.Slot.gameVariables[GameSlot::VARIABLE_HELP_USED], 0b1000010);
    EXPECT_FALSE(Utils.isPanelOn());
}

TEST_F(LevelStateTest, TheClockLeavesOutTheBackgroundAndThePauseAfterIt) {
    play(2 * FramesPerSecond);
    game->deactivate();
    platform.device.wait(60'000);
    game->activate();
    play(5 * FramesPerSecond);
    EXPECT_THAT(opened, ElementsAre(LevelPanel::Pause));

    platform.pressBack();
    play(FramesPerSecond + 10);
    // Two seconds before the break and one after the pause make 3. The minute away and the 5
    // seconds under the pause panel are left out, and the 10 extra frames keep the count clear of
    // the edge of a second.
    EXPECT_EQ(Utils.GetLevelTimeSeconds(), 3);
}

TEST_F(LevelStateTest, LostGraphicsCloseThePanelEndItsPauseAndPauseTheGameSoonAfter) {
    Utils.ShopOn = true;
    play(5 * FramesPerSecond);
    stage.contextRestored.emit();
    EXPECT_FALSE(Utils.isPanelOn());
    // The 5 seconds spent under the shop are taken off the clock, even though the panel was closed
    // by the lost graphics and not by an answer.
    EXPECT_EQ(Utils.GetLevelTimeSeconds(), 0);

    EXPECT_EQ(stepUntil([&] { return host().panel() != nullptr; }, *game), 20);
    EXPECT_THAT(opened, ElementsAre(LevelPanel::Shop, LevelPanel::Pause));
}

}  // namespace
