/*
 * Places the buttons over a level and turns presses into flags in `Utils` that ask for a panel.
 * The cat and helper buttons move as a pair: showing or hiding them sets up `catSlide`, and
 * update() then carries both along by one step a frame. update() also drives the strip and, where
 * they exist, the walk arrows.
 */
#include "interfaces/sound_hud.hpp"

#include "game_utils/level_items.hpp"
#include "levels/level.hpp"
#include "picture.hpp"
#include "sound_system.hpp"
#include "utils.hpp"

namespace {

constexpr double CatSlideSeconds = 0.2;
/// The first town. Until the map has shown it the player is a beginner, and its shop sells the first helper.
constexpr int FirstTownLevel = 5;

void requestPanel(bool& flag) {
    SoundSystem::PlaySound("select");
    flag = true;
}

}  // namespace

SoundHud::SoundHud(Level& level)
    : pauseButton("pauseButton1"_hud, "pauseButton2"_hud),
      catButton("catButton1"_hud, "catButton2"_hud),
      helperButton("plusButton1"_hud, "plusButton2"_hud),
      level(level) {
    pauseButton.name = "pause";
    catButton.name = "cat";
    helperButton.name = "helper";
    hudPanel.setScale(Utils.GFX_SCALE);
    Utils.rootMovie->addChild(hudPanel);
    initButtons();
    if (!Utils.Slot.levelUnlocked[FirstTownLevel - 1]) hudPanel.addChild(walkArrows.emplace());
    hudPanel.addChild(strip);
}

void SoundHud::initButtons() {
    const bool hasCat = LevelItems::HasItem(LevelItems::ITEM_BIG_CAT);
    catButton.visible = hasCat;
    // Owning the cat is enough to show this button, even without a helper.
    helperButton.visible = hasCat || LevelItems::HasAHelper();

    pauseButton.x = truncToInt(Utils.SCREEN_WIDTH * Utils.GFX_INV_SCALE - pauseButton.width());
    // The pair starts just above the top edge, out of sight until showCatButton() brings it down
    // to 0.
    catButton.y = -catButton.height();
    // Without the cat, the helper button takes the cat button's place at the left.
    helperButton.setPosition(hasCat ? catButton.width() : 0, catButton.y);
    for (Button* button : {&pauseButton, &catButton, &helperButton}) hudPanel.addChild(*button);

    pauseButton.onTriggered = [] { requestPanel(Utils.PauseOn); };
    catButton.onTriggered = [this] {
        // The cat and helper requests shut each other out: neither button acts while the other's
        // flag is up.
        if (level.isPlaying() && !Utils.HelperOn) requestPanel(Utils.CatOn);
    };
    helperButton.onTriggered = [this] {
        if (level.isPlaying() && !Utils.CatOn) requestPanel(Utils.HelperOn);
    };
}

void SoundHud::disablePause() {
    hudPanel.touchable = false;
    // A finger that is already down on a button still reaches it.
    for (Button* button : {&pauseButton, &catButton, &helperButton}) button->onTriggered = nullptr;
}

void SoundHud::showCatButton() {
    slideCatButtonTo(0);
}

void SoundHud::hideCatButton() {
    slideCatButtonTo(-catButton.height());
}

void SoundHud::slideCatButtonTo(double y) {
    // Starts from where the button is now, so that a slide reversed halfway does not jump. Its
    // time starts again from 0, so even a short way back takes the full 0.2 s.
    catSlide = {.from = catButton.y, .to = y, .seconds = CatSlideSeconds};
}

void SoundHud::update() {
    strip.update();
    if (walkArrows) walkArrows->update(level.isPlaying() && (level.leftPressed || level.rightPressed));
    // initButtons() decided this once, at the start. The first helper may be gained while this
    // level runs, so it is looked at again here.
    if (Utils.CurrentLevel == FirstTownLevel && LevelItems::HasAHelper()) helperButton.visible = true;
    updateCatButton();
}

void SoundHud::updateCatButton() {
    // Read before the step, so the frame that completes a slide still blocks touches and the next
    // one allows them. An unused Slide lasts 0 seconds and counts as over, which keeps the buttons
    // still until the first show or hide.
    catButton.touchable = helperButton.touchable = catSlide.isOver();
    if (!catSlide.isOver()) catButton.y = helperButton.y = catSlide.step();
}
