/*
 * Wraps a row of collectibles in a small state machine that runs one way, from Pause through
 * LevelComplete to AnimationOver. The owner calls levelComplete once the level is won, then keeps
 * calling update until isAnimationOver tells it to go on.
 */
#include "interfaces/panels/items_panel.hpp"

namespace {

constexpr State Pause{"IS_PAUSE_STATE"};
constexpr State LevelComplete{"IS_LEVEL_COMPLETE_STATE"};
constexpr State AnimationOver{"IS_ANIMATION_OVER_STATE"};
constexpr Action CompleteLevel{"LEVEL_COMPLETE_ACTION"};
constexpr Action End{"END_ACTION"};

constexpr int ShowFrames = 40;

}  // namespace

ItemsPanel::ItemsPanel(int width) : row(width) {
    addChild(row);
    stateMachine.setRules({{Pause, CompleteLevel, LevelComplete}, {LevelComplete, End, AnimationOver}});
    stateMachine.setFunctionToState(LevelComplete, [this] { row.showThisRun(); });
    stateMachine.setState(Pause);
}

void ItemsPanel::levelComplete() {
    stateMachine.performAction(CompleteLevel);
}

void ItemsPanel::update() {
    // Frames are counted only in LevelComplete, and the 40th update there ends the wait.
    if (stateMachine.isIn(LevelComplete) && ++shownFrames == ShowFrames) stateMachine.performAction(End);
    row.update();
}

bool ItemsPanel::isAnimationOver() const {
    return stateMachine.isIn(AnimationOver);
}
