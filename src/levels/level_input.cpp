/*
 * Steers the cat by keys on Windows and by touch elsewhere; the constructor connects just one of
 * the two. Keys change the level's held sides as they arrive, while touches only maintain a list
 * of steering fingers that `update` turns into sides each frame. A press is a single call to the
 * cat when a side becomes held.
 */
#include "levels/level_input.hpp"

#include <algorithm>

#include "entities/hero.hpp"
#include "levels/level.hpp"
#include "utils.hpp"

namespace {

std::optional<Direction> sideOf(Key key) {
    if (key == Key::Left || key == Key::A || key == Key::Keypad1) return LEFT;
    if (key == Key::Right || key == Key::D || key == Key::Keypad4) return RIGHT;
    return std::nullopt;
}

}  // namespace

LevelInput::LevelInput(Level& level) : level(level) {
    Stage& stage = *Utils.rootStage;
    if (Utils.IS_ON_WINDOWS) {
        keyDownListener.connect(stage.keyDown, [this](Key key) { onKeyDown(key); });
        keyUpListener.connect(stage.keyUp, [this](Key key) { onKeyUp(key); });
    } else {
        // The finger that chose the level on the map must not steer the cat.
        stage.cancelTouches();
        touchListener.connect(stage.touched, [this](const Touch& touch) { onTouch(touch); });
    }
}

void LevelInput::update() {
    if (Utils.IS_ON_WINDOWS) return;
    level.leftPressed = level.rightPressed = false;
    // Leaves `wasLastLeft` and `wasLastRight` as they were before the block.
    if (level.isInputBlocked()) return;

    if (const auto side = touchedSide()) {
        held(*side) = true;
        const bool wasHeld = *side == LEFT ? level.wasLastLeft : level.wasLastRight;
        if (!wasHeld) press(*side);
    }
    level.wasLastLeft = level.leftPressed;
    level.wasLastRight = level.rightPressed;
}

void LevelInput::onKeyDown(Key key) {
    const auto side = sideOf(key);
    // The check of `held` drops repeated key events and a second key for the same side.
    if (!side || level.isInputBlocked() || held(*side)) return;
    held(*side) = true;
    // A paused cat must not swim or leap off a wall.
    if (!Utils.isPanelOn()) press(*side);
}

void LevelInput::onKeyUp(Key key) {
    if (const auto side = sideOf(key); side && !level.isInputBlocked()) held(*side) = false;
}

void LevelInput::onTouch(const Touch& touch) {
    if (!level.isInputBlocked() && !touch.isOnButton) {
        steeringTouches.clear();
        for (const Touch& finger : Utils.rootStage->touches()) {
            if (!finger.isOnButton) steeringTouches.push_back(finger.id);
        }
    }
    // Runs after the rebuild, which could otherwise put the finished finger back, and also while
    // input is blocked, so no dead id remains.
    if (touch.phase == TouchPhase::Ended) std::erase(steeringTouches, touch.id);
}

std::optional<Direction> LevelInput::touchedSide() const {
    std::optional<Direction> side;
    for (const Touch& finger : Utils.rootStage->touches()) {
        if (std::ranges::count(steeringTouches, finger.id) == 0) continue;
        // Later fingers overwrite earlier ones, so two never hold both sides. The exact middle
        // counts as left: at a width of 800, 400 is left and 401 right.
        side = finger.position.x <= Utils.SCREEN_WIDTH * 0.5 ? LEFT : RIGHT;
    }
    return side;
}

bool& LevelInput::held(Direction side) const {
    return side == LEFT ? level.leftPressed : level.rightPressed;
}

void LevelInput::press(Direction side) const {
    side == LEFT ? level.hero().leftPressed() : level.hero().rightPressed();
}
