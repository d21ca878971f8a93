/*
 * Checks the buttons, arrows, items strip, bars and tap hint shown over a level, by tapping,
 * stepping and reading single pixels. Many tests fill the slot and then call start(), and some
 * start a new level after changing it, so the fixture looks the controls up afresh at each use.
 * The frame counts measure slides and waits, and have to change along with those animations.
 */
#include "interfaces/hud.hpp"

#include "game_utils/level_items.hpp"
#include "interfaces/items_strip.hpp"
#include "interfaces/sound_hud.hpp"
#include "support/endless_cutscene.hpp"
#include "support/level_test.hpp"

using namespace LevelItems;

namespace {

const ItemsStrip* findStrip(const Node& node) {
    if (const auto* strip = dynamic_cast<const ItemsStrip*>(&node)) return strip;
    const ItemsStrip* found = nullptr;
    if (const auto* container = dynamic_cast<const Container*>(&node)) {
        // The walk goes on over the remaining children, but once a strip is found they are not
        // searched and the first one stays.
        container->forEachChild([&](const Node& child) { found = found ? found : findStrip(child); });
    }
    return found;
}

class HudTest : public LevelTest {
protected:
    void start() { LevelTest::start(TestLayout::flat(40, 16)); }
    void startCutscene() { level->startCutscene(std::make_unique<EndlessCutscene>(*level)); }
    SoundHud& controls() { return *level->soundHud; }

    void stepOnCatSpot() {
        controls().showCatButton();
        // Long enough for the button to slide in.
        step(14);
    }
    /// The flags that a tap on the button raises: pause, cat and helper.
    std::string tapOn(const Button& button) {
        platform.tap(button);
        std::string flags;
        // Each flag is lowered as it is read, so one tap leaves nothing behind for the next.
        if (std::exchange(Utils.PauseOn, false)) flags += "pause";
        if (std::exchange(Utils.CatOn, false)) flags += "cat";
        if (std::exchange(Utils.HelperOn, false)) flags += "helper";
        return flags;
    }
    std::string tapAll() {
        // C++ leaves the order of these three taps open, but the text still reads pause, cat,
        // helper.
        return tapOn(controls().pauseButton) + tapOn(controls().catButton) + tapOn(controls().helperButton);
    }

    // Rows 23 and HEIGHT - 24 are the 24th from each edge, so both bars are fully in.
    bool areBarsIn() { return colorAt(100, 23) == Black && colorAt(100, Utils.HEIGHT - 24) == Black; }
    /// Looks for its last full stop.
    bool isHintShown() { return colorAt(Utils.WIDTH - 5, Utils.HEIGHT - 6) != Black; }
};

}  // namespace

TEST_F(HudTest, TheButtonsDependOnWhatIsOwned) {
    start();
    stepOnCatSpot();
    EXPECT_EQ(tapAll(), "pause");

    Utils.Slot.playerInventory[ITEM_ICE_BIRD_HELPER] = 1;
    start();
    stepOnCatSpot();
    EXPECT_EQ(tapOn(controls().catButton), "helper") << "it takes the place of the missing cat button";

    Utils.Slot.playerInventory[ITEM_BIG_CAT] = 1;
    start();
    stepOnCatSpot();
    EXPECT_EQ(tapAll(), "pausecathelper");

    controls().hideCatButton();
    EXPECT_EQ(stepUntil([&] { return controls().catButton.bounds().bottom() <= 0; }), 13);
}

TEST_F(HudTest, TheFirstHelperBringsItsButtonInTheTownWhereItIsBought) {
    Utils.CurrentLevel = 5;
    start();
    stepOnCatSpot();
    // Bought after the level began: the button must be there one step later, without a new start.
    Utils.Slot.playerInventory[ITEM_COCONUT_HELPER] = 1;
    step();
    EXPECT_EQ(tapOn(controls().helperButton), "helper");
}

TEST_F(HudTest, ACutsceneLeavesOnlyThePauseAndADeathNotEvenThat) {
    Utils.Slot.playerInventory[ITEM_BIG_CAT] = 1;
    start();
    stepOnCatSpot();
    startCutscene();
    EXPECT_EQ(tapAll(), "pause");
    level->endCutscene();

    const Point onCatButton{50, 50};
    // The finger goes down before the death and lifts after it, and that must not count as a
    // press.
    platform.touchDown(onCatButton);
    hero().gameOver();
    step(5);
    platform.touchUp(onCatButton);
    EXPECT_EQ(tapAll(), "");
}

TEST_F(HudTest, TheArrowsAreForBeginnersAndGoAtTheFirstStep) {
    const auto arrowSpot = [&] { return colorAt(40, Utils.HEIGHT - 45); };
    Utils.Slot.levelUnlocked[4] = true;
    start();
    step();
    const Color plain = arrowSpot();

    Utils.Slot.levelUnlocked[4] = false;
    start();
    step();
    EXPECT_NE(arrowSpot(), plain);
    tap(LEFT, 1);
    // Puts the hero back at its start, so the spot is compared under the same view.
    placeHero(hero().originalXPos, hero().yPos);
    step(6);
    EXPECT_EQ(arrowSpot(), plain);
}

TEST_F(HudTest, TheStripCelebratesOnlyANewCollectibleOfThisLevel) {
    Utils.CurrentLevel = 2;
    Utils.Slot.levelItems[1] = 0b01;
    ItemsStrip strip;
    // This strip stands outside a level, so the test itself updates it in each frame.
    const auto run = [&](const std::function<bool()>& isDone) {
        return GameTest::stepUntil(isDone, [&] { strip.update(); });
    };

    // Index 0 is already in the record of level 2, at levelItems[1], and index 2 must not bring
    // the strip down either.
    Utils.ItemCollected(0);
    Utils.ItemCollected(2);
    GameTest::step(60, [&] { strip.update(); });
    EXPECT_LE(strip.bounds().bottom(), 0);

    Utils.ItemCollected(1);
    EXPECT_EQ(run([&] { return timesPlayed("hud_item_collected") == 1; }), 31 + 16 + 1);
    EXPECT_EQ(strip.bounds().y, 4);
    EXPECT_EQ(run([&] { return strip.bounds().y < 4; }), 92 + 1);
    EXPECT_LE(run([&] { return strip.bounds().bottom() == -4; }), 15);
}

TEST_F(HudTest, TheBarsStayForACutsceneThatFollowsAnotherClosely) {
    start();
    stage.clearColor = White;
    startCutscene();
    step(16);
    EXPECT_TRUE(areBarsIn());
    level->endCutscene();
    step(5);
    EXPECT_FALSE(areBarsIn());

    startCutscene();
    // Long enough for a late effect of the first ending to pull the bars away again.
    step(60);
    EXPECT_TRUE(areBarsIn());
    level->endCutscene();
    step(16);
    EXPECT_NE(colorAt(100, 0), Black);
}

TEST_F(HudTest, TheHintBlinksWhenABalloonHasWaitedLongAndEndsAtATap) {
    start();
    startCutscene();
    level->hud->dialogsManager.createBalloonOn("well?", hero());
    // The hint comes on at frame 240, stays for 30 frames to 269, is off for the 11 from 270 to
    // 280, and returns at 281.
    for (const auto& [frames, isShown] :
         {std::pair{239, false}, {1, true}, {29, true}, {1, false}, {10, false}, {1, true}}) {
        step(frames);
        EXPECT_EQ(isHintShown(), isShown) << frames;
    }
    platform.tap(Point{960, 540});
    EXPECT_FALSE(isHintShown());
}

TEST_F(HudTest, TheHintGoesWithTheCutsceneThatNobodyTappedThrough) {
    start();
    startCutscene();
    level->hud->dialogsManager.createBalloonOn("well?", hero());
    step(300);
    level->endCutscene();
    step(16);
    // The level stands still behind it, so a hint that still blinks changes the spot within one blink.
    const Color settled = colorAt(Utils.WIDTH - 5, Utils.HEIGHT - 6);
    // Covers two blinks of 30 frames on and 11 off.
    for (int frame = 0; frame < 41 * 2; ++frame) {
        step();
        ASSERT_EQ(colorAt(Utils.WIDTH - 5, Utils.HEIGHT - 6), settled) << frame;
    }
}

TEST_F(HudTest, InPlayTheStripComesDownBetweenTheButtons) {
    Utils.Slot.playerInventory[ITEM_BIG_CAT] = 1;
    Utils.Slot.playerInventory[ITEM_ICE_BIRD_HELPER] = 1;
    Utils.CurrentLevel = 2;
    start();
    stepOnCatSpot();
    Utils.ItemCollected(1);
    // The same 48 frames as for the strip on its own: by then it is down at 4.
    step(31 + 16 + 1);
    const Rect strip = findStrip(stage)->bounds();
    EXPECT_EQ(strip.y, 4);
    EXPECT_GE(strip.x, controls().helperButton.bounds().right());
    EXPECT_LE(strip.right(), controls().pauseButton.bounds().x);
    screenshot("hud_strip");
}
