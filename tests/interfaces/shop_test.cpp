/*
 * Plays through the shop: buying, moving between the list and an item's page, dragging the strip
 * of goods and leaving again. Purses are set through owned(), and reboot() shows what was really
 * stored. The scrolling strip and the descriptions are also checked on their own, without the
 * panel.
 */
#include <gmock/gmock.h>

#include "game_utils/level_items.hpp"
#include "interfaces/helper_goods.hpp"
#include "interfaces/strip_scroll.hpp"
#include "interfaces/texts/game_text_area.hpp"
#include "strings_manager.hpp"
#include "support/panel_test.hpp"

namespace {

using namespace LevelItems;
using ShopTest = PanelTest;

TEST_F(ShopTest, APurchaseTakesThePriceAndIsStoredAtOnce) {
    // The price is 75: with 74 coins the purse stays as it is, with 75 it is emptied. The refusal
    // comes first, as the bought helper stays owned.
    for (const auto& [purse, left, bought] : {std::tuple{74, 74, 0}, {75, 0, 1}}) {
        owned(ITEM_COIN) = purse;
        open(Utils.ShopOn);
        click("2");
        // Kept now, because find() no longer gives the button once the message has led back to the
        // list.
        const Point buyButton = middleOf("buyButton");
        click("buyButton");
        EXPECT_EQ(platform.audio.effects.back(), bought ? "purchase" : "error");
        EXPECT_EQ(owned(ITEM_COIN), left);

        // The message takes the next tap, and leads back to the list.
        owned(ITEM_COIN) = 500;
        platform.tap(buyButton);
        play();
        EXPECT_EQ(owned(ITEM_COIN), 500);
        EXPECT_NE(find("2"), nullptr);
        EXPECT_EQ(find("buyButton"), nullptr);
        reboot();
        EXPECT_EQ(owned(ITEM_JELLYFISH_HELPER), bought);
    }
}

TEST_F(ShopTest, BackLeadsFromAPageToTheListAndThenOutToTheLevelsMusic) {
    startLevel();
    const std::string track = platform.audio.music;
    Utils.NoMusicBeingPlayed = true;
    open(Utils.ShopOn);
    play(2 * FramesPerSecond);
    EXPECT_THAT(platform.audio.music, testing::HasSubstr("shop"));
    // The page of "1" is left by continueButton, which returns to the list; the last "0" opens a
    // page for the back key to leave. From the list, continueButton leaves the shop.
    for (const char* name : {"0", "helperButton", "helperButton", "1", "continueButton", "0"}) click(name);
    platform.pressBack();
    click("continueButton");
    expectCloses();
    play(2 * FramesPerSecond);
    EXPECT_EQ(platform.audio.music, track);
}

TEST_F(ShopTest, ADragOpensNothingButASmallSlipIsStillATap) {
    open(Utils.ShopOn);
    // The drag comes first, since the tap opens a page and takes the list away.
    for (const auto& [pixels, opens] : {std::pair{9, false}, {8, true}}) {
        const Point start = middleOf("1");
        const Point end = start - Point(pixels * Utils.GFX_SCALE, 0);
        platform.touchDown(start);
        platform.touchMove(end);
        play(10);
        platform.touchUp(end);
        EXPECT_EQ(find("buyButton") != nullptr, opens);
    }
}

TEST_F(ShopTest, AFlingBringsTheLastHelperIntoReach) {
    open(Utils.ShopOn);
    platform.touchDown(middleOf("2"));
    // Pulls the finger to the screen's corner within one frame; the strip then has three seconds
    // to glide on after the release.
    platform.touchMove({});
    play();
    platform.touchUp({});
    play(3 * FramesPerSecond);
    owned(ITEM_COIN) = 200;
    click("6");
    click("buyButton");
    EXPECT_EQ(owned(ITEM_ICE_BIRD_HELPER), 1);
}

TEST(StripScroll, StretchesALittlePastItsEndsAndSpringsBack) {
    // The strip gives 32 pixels past either end: 8 + 32 = 40 and -261 - 32 = -293. The first frame
    // after release takes back a quarter, so 40 goes to 32 and -293 to -285.
    for (const auto& [finger, held, rest] : {std::tuple{900, 40, 8}, {-900, -293, -261}}) {
        StripScroll scroll(-261, 8);
        scroll.grab(0);
        scroll.moveFinger(finger);
        for (int frame = 0; frame < 60; ++frame) scroll.update();
        EXPECT_EQ(scroll.position(), held);
        scroll.letGo();
        scroll.update();
        EXPECT_NEAR(scroll.position(), rest + (held - rest) * 0.75, 1e-6);
    }
}

TEST_F(ShopTest, EveryDescriptionFitsTheNarrowestPage) {
    for (const HelperGood& good : HelperGoods) {
        const std::string& text = StringsManager::GetString(good.descriptionKey());
        // The placeholder for an unknown key is short enough to fit, so it has to be ruled out
        // separately.
        EXPECT_NE(text, "STRING NOT FOUND");
        EXPECT_LT(GameTextArea(text, TextType::TYPE_SMALL_WHITE, 141).LINES_AMOUNT, 3) << text;
    }
}

}  // namespace
