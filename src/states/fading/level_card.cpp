/*
 * Plays one card over both halves of a level fade, driven by a frame counter that restarts in
 * enterState. While the game fades out, cover starts the wipe and the slides, and sets
 * FADE_OUT_FLAG once the subclass agrees. After that, uncover waits for the subclass to call leave
 * and then removes the fader. TWEENS_COMPLETE marks the end of the slides in, and later of the
 * slides out, so it must be cleared in between.
 */
#include "states/fading/level_card.hpp"

#include "base/numbers.hpp"
#include "display/stage.hpp"
#include "game.hpp"
#include "levels/level_numbers.hpp"
#include "utils.hpp"

namespace {

constexpr double CoverSeconds = 0.5;
constexpr double UncoverSeconds = 0.25;
constexpr double SlideSeconds = 0.8;
constexpr double ItemsDelay = 0.3;

constexpr Point CoinsPlace{4, 4};
constexpr double TimeY = 7.0 / 8;

constexpr int StartFrame = 2;
constexpr int FirstFadeFrame = 31;
constexpr int FadeStepFrames = 5;
constexpr double FadeStep = 0.3;

}  // namespace

// A line waits half a screen outside, and travel carries it on past the middle. With a width of
// 480 and LEFT_RIGHT, startX is -240, the middle 240, and slideOn ends at 720.
LevelCard::LevelCard(RedPanel::Side side, std::string_view timeLabelKey, int seconds)
    : startX(truncToInt(Utils.WIDTH * (side == RedPanel::LEFT_RIGHT ? -0.5 : 1.5))),
      itemsPanel(Utils.WIDTH),
      timeLine(timeLabelKey, seconds),
      tweens(Utils.rootStage->clock),
      travel(side == RedPanel::LEFT_RIGHT ? Utils.WIDTH : -Utils.WIDTH),
      redPanel(side, RedPanel::FADE_OUT, CoverSeconds, UncoverSeconds) {
    container.setScale(Utils.GFX_SCALE);
    itemsPanel.setPosition(startX, Utils.HEIGHT / 2);
    coinsPanel.setPosition(CoinsPlace);
    coinsPanel.setAlpha(0);
    timeLine.setPosition(Utils.WIDTH / 2, truncToInt(Utils.HEIGHT * TimeY));
    timeLine.setAlpha(0);
    timeLine.visible = !isSecretLevel(Utils.CurrentLevel);
    for (Node* part : std::initializer_list<Node*>{&redPanel, &itemsPanel, &coinsPanel, &timeLine}) {
        container.addChild(*part);
    }
}

void LevelCard::enterState(Game& /*game*/) {
    frames = 0;
    TWEENS_COMPLETE = false;
    Utils.rootMovie->addChild(container);
}

void LevelCard::updateState(Game& game) {
    ++frames;
    container.bringToFront();
    redPanel.update();
    game.fadingOut() ? cover(game) : uncover(game);
}

void LevelCard::exitState(Game& /*game*/) {
    container.removeFromParent();
}

void LevelCard::cover(Game& game) {
    if (frames == StartFrame) {
        redPanel.startAnimation();
        tweensIn();
        // Subclasses start their own lines with shorter delays, so the end of this slide stands
        // for theirs too.
        slideIn(itemsPanel, ItemsDelay).then([this] { TWEENS_COMPLETE = true; });
    }
    // Steps fall on frames 31, 36, 41 and so on. The fourth, on frame 46, completes the opacity,
    // which hasArrived waits for even where the time line is hidden.
    if (frames >= FirstFadeFrame && (frames - FirstFadeFrame) % FadeStepFrames == 0) {
        timeLine.setAlpha(timeLine.alpha() + FadeStep);
        coinsPanel.setAlpha(timeLine.alpha());
    }
    if (updateCover()) game.FADE_OUT_FLAG = true;
}

void LevelCard::uncover(Game& game) {
    if (!isLeaving) updateHold(frames);
    if (redPanel.isClear() && TWEENS_COMPLETE) game.removeFader();
}

bool LevelCard::hasArrived() const {
    return redPanel.isCovering() && TWEENS_COMPLETE && timeLine.alpha() >= 1;
}

GameText& LevelCard::addLine(std::string_view text, int top, TextType type) {
    auto& line = container.emplace<GameText>(text, type);
    line.pivotX = line.WIDTH / 2;
    line.setPosition(startX, top);
    return line;
}

Tween& LevelCard::slideIn(Node& line, double delay) {
    return tweens.add({.seconds = SlideSeconds, .delay = delay, .easing = Easings::easeOutBack, .rounded = true})
        .moveX(line, Utils.WIDTH / 2);
}

Tween& LevelCard::slideOn(std::initializer_list<Node*> lines, double seconds, double delay) {
    Tween& tween = tweens.add({.seconds = seconds, .delay = delay, .rounded = true});
    // The target is taken from x at the time of the call, not after the delay, so a line must
    // already be at rest.
    for (Node* line : lines) tween.moveX(*line, line->x + travel);
    return tween;
}

void LevelCard::leave(std::initializer_list<Node*> lines) {
    isLeaving = true;
    redPanel.startAnimation();
    slideOn(lines, UncoverSeconds);
    // The coins leave in every case, so callers don't list them, and the end of their slide lets
    // uncover finish.
    slideOn({&coinsPanel}, UncoverSeconds).then([this] { TWEENS_COMPLETE = true; });
}
