/*
 * Drives a sprite's opacity up or down in steps of 0.3, one every fourth update, and does nothing
 * once both flags are clear.
 */
#include "entities/npcs/quest_balloon.hpp"

#include <algorithm>
#include <utility>

#include "utils.hpp"

namespace {

constexpr int FramesPerStep = 4;
constexpr double AlphaPerStep = 0.3;

}  // namespace

QuestBalloon::QuestBalloon(QuestPicture picture) : GameSprite(QuestBalloonSprite, *Utils.gameMovie) {
    hold(1, static_cast<int>(picture));
}

void QuestBalloon::fade() {
    if (!std::exchange(isFading, true)) restartFrom(1);
}

void QuestBalloon::appear() {
    if (!std::exchange(isAppearing, true)) restartFrom(0);
}

void QuestBalloon::restartFrom(double opacity) {
    framesInStep = 0;
    visible = true;
    setAlpha(opacity);
}

void QuestBalloon::update() {
    if (!isFading && !isAppearing) return;
    if (++framesInStep < FramesPerStep) return;
    framesInStep = 0;
    // From 0 the steps give 0.3, 0.6, 0.9 and a clamped 1. With both flags set, the fade finishes
    // first.
    setAlpha(std::clamp(alpha() + (isFading ? -AlphaPerStep : AlphaPerStep), 0.0, 1.0));
    visible = alpha() > 0;
    if (isFading) {
        isFading = visible;
    } else {
        isAppearing = alpha() < 1;
    }
}
