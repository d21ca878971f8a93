/*
 * Tests single panels and buttons without a running level. The fixture hangs a scaled container
 * under the root movie; a test places a panel there, sends it touches or steps its update(), and
 * reads the outcome from its flags, its width or the colours on the screen. Progress that a panel
 * shows is written to Utils before the panel is built or updated.
 */
#include "display/stage.hpp"
#include "game_utils/level_items.hpp"
#include "interfaces/buttons/text_button.hpp"
#include "interfaces/panels/coins_panel.hpp"
#include "interfaces/panels/dialog_panel.hpp"
#include "interfaces/panels/items_panel.hpp"
#include "interfaces/panels/red_panel.hpp"
#include "interfaces/panels/text_panel.hpp"
#include "support/game_test.hpp"

class PanelsTest : public GameTest {
protected:
    PanelsTest() {
        screen.setScale(Utils.GFX_SCALE);
        Utils.rootMovie->addChild(screen);
    }

    Container screen;
};

TEST_F(PanelsTest, LongLabelsAreSqueezedIntoTheirFrames) {
    const char* const label = "a very long label";
    EXPECT_EQ(TextPanel(label, 100, 26).width(), 100);
    EXPECT_EQ(BigTextButton(100, 26, label).width(), 100);
    // A plain TextButton is not squeezed and may grow beyond the width it was given.
    EXPECT_GT(TextButton(label, 100, 26).width(), 100);
    // Without a width the panel fits itself to its label, here 29 + 32 = 61.
    EXPECT_EQ(TextPanel("ok").WIDTH, 29 + 32);
}

TEST_F(PanelsTest, AGreyedButtonTakesNoTaps) {
    auto& button = screen.emplace<BigTextButton>(80, 30, "rate");
    int taps = 0;
    button.onTriggered = [&] { ++taps; };
    for (const bool allowed : {false, true}) {
        button.allowTouch(allowed);
        platform.tap(button);
    }
    EXPECT_EQ(taps, 1);
}

TEST_F(PanelsTest, AMessageIsDoneAtATapAnywhere) {
    auto& box = screen.emplace<DialogPanel>();
    box.setText("not enough coins.");
    platform.touchDown({3, 3});
    // Touching down is not enough; the message is done when the finger lifts, even this far in the
    // corner.
    EXPECT_FALSE(box.DONE);
    platform.touchUp({3, 3});
    EXPECT_TRUE(box.DONE);
    box.setText("thank you!");
    EXPECT_FALSE(box.DONE);
}

TEST_F(PanelsTest, TheWipeCoversFromOneSideAndLeavesByTheOther) {
    for (const auto side : {RedPanel::LEFT_RIGHT, RedPanel::RIGHT_LEFT}) {
        RedPanel wipe(side, RedPanel::FADE_OUT, 0.5, 0.25);
        screen.addChild(wipe);
        const int nearX = side == RedPanel::LEFT_RIGHT ? 0 : Utils.WIDTH - 1;
        const auto covered = [&] {
            // Looks at two opposite corners: the first on the side where the wipe enters, the
            // second on the side it reaches last.
            return std::pair(colorAt(nearX, 0) != Black, colorAt(Utils.WIDTH - 1 - nearX, Utils.HEIGHT - 1) != Black);
        };
        const auto update = [&] { wipe.update(); };

        EXPECT_EQ(covered(), std::pair(false, false));
        wipe.startAnimation();
        step(15, update);
        // Starting again halfway must not begin anew: 15 more frames complete the 30 that half a
        // second takes. Leaving takes a quarter of a second, 8 + 7 = 15 frames.
        wipe.startAnimation();
        EXPECT_EQ(covered(), std::pair(true, false));
        EXPECT_EQ(stepUntil([&] { return wipe.isCovering(); }, update), 15);
        EXPECT_EQ(covered(), std::pair(true, true));

        wipe.startAnimation();
        step(8, update);
        EXPECT_EQ(covered(), std::pair(false, true));
        EXPECT_EQ(stepUntil([&] { return wipe.isClear(); }, update), 7);
        EXPECT_EQ(covered(), std::pair(false, false));
    }
}

TEST_F(PanelsTest, TheCardShowsEarlierCollectiblesAtOnceAndThisRunsWhenTheLevelIsComplete) {
    Utils.CurrentLevel = 16;
    // Level 16 has index 15. The lowest bit is the left collectible, held from before, and the
    // third bit is the right one, picked up in this run; the middle one stays unset and must not
    // turn gold.
    Utils.Slot.levelItems[15] = 0b001;
    Utils.PlayerItems = 0b100;
    auto& items = screen.emplace<ItemsPanel>(Utils.WIDTH);
    items.setPosition(100, 50);
    const Color gold = colorAt(100 - 54, 50);
    EXPECT_NE(colorAt(100 + 56, 50), gold);

    items.levelComplete();
    EXPECT_EQ(stepUntil([&] { return items.isAnimationOver(); }, [&] { items.update(); }), 40);
    EXPECT_EQ(colorAt(100 + 56, 50), gold);
    EXPECT_NE(colorAt(101, 50), gold);
}

TEST_F(PanelsTest, TheCoinCounterFollowsThePurse) {
    CoinsPanel coins;
    const double oneDigit = coins.width();
    Utils.Slot.playerInventory[LevelItems::ITEM_COIN] = 200;
    coins.updateAmount();
    // From "0" to "200" there are two more digits, 6 pixels each.
    EXPECT_EQ(coins.width(), oneDigit + 12);
    // The shop keeps its right end in place by it, so it must reach as far as the digits do, before and after.
    EXPECT_EQ(coins.WIDTH, CoinsPanel().WIDTH);
    EXPECT_EQ(coins.WIDTH, coins.width());
}
