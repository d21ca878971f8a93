/*
 * Shows a message with five stars and two answers below it. A touch on the row lights the stars up
 * to the finger and sets RATE_VALUE to their number, which in turn decides whether the yes button
 * can be used.
 */
#include "interfaces/panels/rate_text_panel.hpp"

#include "base/numbers.hpp"
#include "display/stage.hpp"
#include "sound_system.hpp"
#include "sprites/game_sprite.hpp"
#include "sprites/hud/rate_star_sprite.hpp"
#include "strings_manager.hpp"
#include "utils.hpp"

namespace {

constexpr int TextSpare = 48;

constexpr int StarCount = 5;
constexpr int StarSize = 32;
constexpr double StarsY = 0.35;
/// The box that lights stars, from the middle of the first.
constexpr Rect TouchBox{-32, -20, 224, 40};
enum StarPicture { Unlit = 1, Lit };

constexpr double NoShare = 0.3;
constexpr double YesShare = 0.7;
constexpr double AnswerHeight = 0.4;
constexpr int AnswerGap = 12;
constexpr int BottomMargin = 10;

}  // namespace

RateTextPanel::RateTextPanel(int width, int height)
    : MessageBody(width, height, "rate_android_4", TextSpare),
      noButton(addAnswer("no", NoShare)),
      yesButton(addAnswer("rate_android_5", YesShare)) {
    noButton.name = "no";
    noButton.x = AnswerGap;
    yesButton.name = "yes";
    yesButton.x = 2 * AnswerGap + noButton.WIDTH;
    buttons.y = height - truncToInt(height * AnswerHeight + BottomMargin);
    addChild(buttons);

    for (int index = 0; index < StarCount; ++index) {
        auto& star = emplace<GameSprite>(RateStarHudSprite);
        // The middle star, index 2, stands at the panel's centre, and the others 32 and 64 to
        // either side.
        star.setPosition(width / 2 + (index - StarCount / 2) * StarSize, truncToInt(height * StarsY));
        stars.push_back(&star);
    }
    touchArea = TouchBox.moved(stars.front()->x, stars.front()->y);
    // The box begins 32 left of the first star's middle, beyond its edge, so this lights none and
    // leaves the yes button off.
    lightStarsUpTo(touchArea.x);
    stageListener.connect(Utils.rootStage->touched, [this](const Touch& touch) { onStageTouch(touch); });
}

BigTextButton& RateTextPanel::addAnswer(std::string_view textKey, double widthShare) {
    // Three gaps are set aside and the rest is shared out: a width of 236 leaves 200, so the
    // buttons are 60 and 140 wide.
    return buttons.emplace<BigTextButton>(truncToInt((WIDTH - 3 * AnswerGap) * widthShare),
                                          truncToInt(HEIGHT * AnswerHeight), StringsManager::GetString(textKey));
}

void RateTextPanel::onStageTouch(const Touch& touch) {
    const Point finger = globalToLocal(touch.position);
    // Only a new touch counts, not a drag, and one on a button is left to that button.
    if (touch.phase != TouchPhase::Began || touch.isOnButton || !touchArea.contains(finger)) return;
    SoundSystem::PlaySound("select");
    lightStarsUpTo(finger.x);
}

void RateTextPanel::lightStarsUpTo(double fingerX) {
    RATE_VALUE = 0;
    for (GameSprite* star : stars) {
        // A star lights once the finger passes its left edge: 40 right of the first star's middle
        // lights two, as the third begins at 48. A finger left of the first star clears the
        // rating.
        const bool isLit = fingerX > star->x - StarSize / 2;
        star->gfxHandleClip().showFrame(isLit ? Lit : Unlit);
        if (isLit) ++RATE_VALUE;
    }
    yesButton.allowTouch(RATE_VALUE > 0);
}
