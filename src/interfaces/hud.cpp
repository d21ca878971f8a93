/*
 * Moves the black bars in and out, blinks the hint to tap and passes each update on to the
 * balloons. The two flags say which way the bars go, and one slide measures the way for both. The
 * bars stay hidden and still until startCutscene, and the hint's timer counts only while it holds
 * a number.
 */
#include "interfaces/hud.hpp"

#include "levels/level.hpp"
#include "picture.hpp"
#include "strings_manager.hpp"
#include "utils.hpp"

namespace {

constexpr int BarHeight = 24;
constexpr double SlideSeconds = 0.25;

constexpr int HintMargin = 4;
constexpr int HintDelay = 240;
constexpr int HintShownFrames = 30;
constexpr int HintPeriod = 41;

}  // namespace

Hud::Hud(Level& level)
    : dialogsManager(level),
      level(level),
      topBar("blackQuad"_hud),
      bottomBar("blackQuad"_hud),
      continueText(StringsManager::GetString("continue"), GameText::TYPE_SMALL_WHITE) {
    for (Image* bar : {&topBar, &bottomBar}) {
        bar->setSize(Utils.WIDTH, BarHeight);
        bar->visible = false;
        Utils.gameMovie->addChild(*bar);
    }
    continueText.setPosition(Utils.WIDTH - HintMargin - continueText.WIDTH,
                             Utils.HEIGHT - HintMargin - continueText.HEIGHT);
    continueText.visible = false;
    Utils.gameMovie->addChild(continueText);
}

void Hud::startCutscene() {
    MOVE_IN_FLAG = true;
    MOVE_OUT_FLAG = false;
    slide = {.to = BarHeight, .seconds = SlideSeconds};
    topBar.visible = bottomBar.visible = true;
    // Both bars are visible from here on, so they must start just off the screen.
    placeBars(0);
    continue_timer.reset();
}

void Hud::endCutscene() {
    MOVE_OUT_FLAG = true;
    slide.tick = 0;
    // A balloon that closed by itself leaves nothing to tap for once the cutscene is over.
    endContinue();
}

void Hud::resetCutsceneContinueTimer() {
    // Zero starts the count again, whereas an empty timer stops it.
    continue_timer = 0;
}

void Hud::endContinue() {
    continue_timer.reset();
    continueText.visible = false;
}

void Hud::update() {
    updateBars();
    updateHint();
    dialogsManager.update();
    dialogsManager.updateScreenPositions(*level.camera);
}

// Both ways share one slide, so bars that are sent out while they come in finish coming in, and then vanish at once.
void Hud::updateBars() {
    if (!topBar.visible) return;
    if (MOVE_IN_FLAG) {
        placeBars(slide.step());
        MOVE_IN_FLAG = !slide.isOver();
    } else if (MOVE_OUT_FLAG) {
        placeBars(BarHeight - slide.step());
        // The bars vanish with the last step of the slide, and from then on updateBars returns at
        // once.
        MOVE_OUT_FLAG = topBar.visible = bottomBar.visible = !slide.isOver();
    }
}

void Hud::placeBars(double reach) {
    // A reach of 0 gives -24 here and the screen's height below, both out of sight. A reach of 24
    // brings the bars fully in.
    topBar.y = std::floor(reach - BarHeight);
    bottomBar.y = std::floor(Utils.HEIGHT - reach);
}

void Hud::updateHint() {
    if (!continue_timer || ++*continue_timer < HintDelay) return;
    // Counts 240 to 269 show the hint, 270 to 280 hide it, and 281 shows it again.
    continueText.visible = (*continue_timer - HintDelay) % HintPeriod < HintShownFrames;
}
