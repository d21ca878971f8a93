#include "levels/cutscenes/joining_cutscene.hpp"

#include <algorithm>
#include <cmath>

#include "entities/npcs/npc.hpp"
#include "levels/cameras/camera_cue.hpp"
#include "levels/cameras/screen_camera.hpp"
#include "levels/level.hpp"
#include "levels/level_data.hpp"
#include "levels/worlds/joining_cats.hpp"
#include "sprites/game_sprite.hpp"
#include "utils.hpp"

namespace {

/// Less than this in a frame is no headway.
constexpr double HeldUpStep = 0.5;
constexpr int FramesToGiveUp = 12;
constexpr double FadePerFrame = 1.0 / 24;

}  // namespace

JoiningCutscene::JoiningCutscene(Level& level, const JoiningCat& joining, NPC& waitingCat)
    : SequenceCutscene(level), joining(joining), cat(waitingCat) {
    if (joining.isFramed) cueCamera(level, CameraCue::Center);
    cat.fadeQuestBalloon();

    wait(joining.framesBeforeLine);
    say(joining.line, &cat);
    wait(joining.framesBeforeTurn);
    // One that watches the cat may have been caught in mid-turn.
    until([this] { return cat.isIn(NPCState::Standing); });
    then([this] { wayOut = opposite(cat.DIRECTION); });
    until([this] { return cat.turnTo(wayOut); });
    then([this] {
        cat.stateMachine.performAction(NPCAction::Walk);
        lastX = cat.xPos;
    });
    until([this] { return hasLeft() || isHeldUp(); });
    // On a wide view a wall can stop the cat before it is out of sight: it fades away where it stands.
    until([this] { return hasLeft() || hasFaded(); });
}

bool JoiningCutscene::isHeldUp() {
    framesHeldUp = std::abs(cat.xPos - lastX) < HeldUpStep ? framesHeldUp + 1 : 0;
    lastX = cat.xPos;
    return framesHeldUp >= FramesToGiveUp;
}

bool JoiningCutscene::hasFaded() {
    cat.sprite->setAlpha(std::max(0.0, cat.sprite->alpha() - FadePerFrame));
    return cat.sprite->alpha() <= 0;
}

bool JoiningCutscene::hasLeft() const {
    const ScreenCamera& camera = *level.camera;
    if (joining.viewStopsAt) return cat.xPos > camera.RIGHT_MARGIN + cat.WIDTH;
    return cat.xPos > camera.xPos() + camera.WIDTH + cat.WIDTH || cat.xPos < camera.xPos() - cat.WIDTH;
}

void JoiningCutscene::overState() {
    if (joining.isFramed) cueCamera(level, CameraCue::Uncenter);
    Utils.ItemCollected(joining.slot);
    level.camera->RIGHT_MARGIN = level.levelData->RIGHT_MARGIN;
    cat.dead = true;
}
