/*
 * Queues the whole scene in the constructor; the lambdas run later, when their turn in the queue
 * comes. Each arrow is drawn at random and the ups are counted in upArrows. That count picks the
 * bell's lane, so the prizes may be placed only after the last arrow.
 */
#include "levels/cutscenes/directions_cutscene.hpp"

#include <algorithm>

#include "base/numbers.hpp"
#include "display/container.hpp"
#include "game_utils/random.hpp"
#include "levels/cameras/camera_cue.hpp"
#include "levels/cameras/screen_camera.hpp"
#include "levels/level.hpp"
#include "picture.hpp"
#include "sound_system.hpp"
#include "utils.hpp"

namespace {

constexpr int Arrows = 5;
/// The bottom centre of the balloon. The cat stops right under it.
constexpr Point BalloonTip{424, 488};
/// The prize of the lane that five downs lead to. Each up is one lane higher.
constexpr Point LowestPrize{1792, 1040};
constexpr double LaneSpacing = 192;

constexpr int FadeStepFrames = 2;
constexpr int HoldFrames = 34;
constexpr int GapFrames = 16;

}  // namespace

DirectionsCutscene::DirectionsCutscene(Level& level) : MinigameCutscene(level), balloon("balloonUp"_hud) {
    cueCamera(level, CameraCue::Center);
    balloon.setAlpha(0);
    Utils.world->addChild(balloon);

    walkHeroTo(BalloonTip.x);
    wait(61);
    for (int arrow = 0; arrow < Arrows; ++arrow) {
        if (arrow > 0) wait(GapFrames);
        showArrow();
    }
    wait(1);
    then([this] { placePrizes(); });
    wait(1);
    then([&level] { cueCamera(level, CameraCue::Uncenter); });
}

void DirectionsCutscene::updateScreenPosition(const ScreenCamera& camera) {
    // Subtracting half the width and the full height puts the picture's bottom centre on the tip.
    balloon.setPosition(
        camera.toScreen(BalloonTip.x - truncToInt(balloon.width() / 2), BalloonTip.y - balloon.height()));
}

void DirectionsCutscene::showArrow() {
    then([this] { drawArrow(); });
    // Four steps of 0.3 give 0.3, 0.6, 0.9 and then 1, where the clamp stops them. Two steps of
    // -0.5 bring it back to 0.
    fadeBalloon(4, 0.3);
    wait(HoldFrames);
    fadeBalloon(2, -0.5);
}

void DirectionsCutscene::drawArrow() {
    const bool isUp = playLuck() > 0.5;
    upArrows += isUp;
    balloon.setPicture(isUp ? "balloonUp"_hud : "balloonDown"_hud);
    SoundSystem::PlaySound("red_platform");
}

void DirectionsCutscene::fadeBalloon(int steps, double change) {
    for (int step = 0; step < steps; ++step) {
        wait(FadeStepFrames);
        then([this, change] { balloon.setAlpha(std::clamp(balloon.alpha() + change, 0.0, 1.0)); });
    }
}

void DirectionsCutscene::placePrizes() {
    // Five arrows give 0 to 5 ups, hence six lanes and the inclusive bound.
    for (int lane = 0; lane <= Arrows; ++lane) {
        // After three ups the bell lies at 1040 - 3 * 192 = 464.
        placePrize(lane == upArrows, LowestPrize.x, LowestPrize.y - lane * LaneSpacing);
    }
}
