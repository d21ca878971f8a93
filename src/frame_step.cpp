/*
 * The clocks advance before `update` runs; a panel stops the animation and freeze clocks, a freeze
 * only the animation clock.
 */
#include "frame_step.hpp"

#include "display/stage.hpp"
#include "sound_system.hpp"
#include "utils.hpp"

void stepFrame(const std::function<void()>& update) {
    Utils.rootStage->clock.advance();
    if (!Utils.isPanelOn() && !Utils.FreezeOn) Utils.animationClock.advance();
    if (!Utils.isPanelOn()) Utils.freezeClock.advance();
    update();
    SoundSystem::Update();
}
