/*
 * Queues the giant eye's entrance and its end. Both scenes hold the cat anew in each frame from
 * inside their waiting conditions, where a plain wait would not hold it. The entrance needs the
 * eye to exist, while the end also plays through without it.
 */
#include "levels/cutscenes/giant_eye_cutscenes.hpp"

#include "entities/enemies/bosses/giant_eye_enemy.hpp"
#include "entities/enemies/enemies_manager.hpp"
#include "entities/hero.hpp"
#include "levels/boss_music.hpp"
#include "levels/cameras/camera_cue.hpp"
#include "levels/cameras/screen_camera.hpp"
#include "levels/level.hpp"
#include "levels/level_data.hpp"

namespace {

/// The eye wakes on this frame of the scene.
constexpr int WakingFrame = 91;
/// Where the eye is pulled up to, from the view's left edge, if it lags further.
constexpr double CloseBehind = 180;
/// The eye breaks apart once it has crept this far.
constexpr double BreakingX = 3532;

}  // namespace

void holdHero(Level& level) {
    Hero& hero = level.hero();
    hero.xVel = 0;
    hero.LOCK_SPEED.reset();
}

GiantEyeBossStartCutscene::GiantEyeBossStartCutscene(Level& level)
    : SequenceCutscene(level), giantEye(*level.enemiesManager->enemies.last<GiantEyeEnemy>()) {
    silenceMusic();
    until([this] {
        // The lambda captures only this, and a bare level would name the constructor's parameter.
        holdHero(this->level);
        return stepFrames >= WakingFrame;
    });
    then([this] { giantEye.stateMachine.performAction(EnemyAction::End); });
    until([this] {
        holdHero(this->level);
        return giantEye.isIn(GiantEyeEnemy::Roaring);
    });
    then([this] { cueCamera(this->level, CameraCue::Chase); });
}

GiantEyeBossEndCutscene::GiantEyeBossEndCutscene(Level& level)
    : SequenceCutscene(level), giantEye(level.enemiesManager->enemies.last<GiantEyeEnemy>()) {
    silenceMusic();
    // Only ever moves the eye forward. With the view at 3600, an eye at 3300 is put at 3420, and
    // one at 3500 stays.
    if (giantEye) giantEye->xPos = std::max(giantEye->xPos, level.camera->xPos() - CloseBehind);
    if (level.hero().DIRECTION == RIGHT) level.hero().changeDirection();

    until([this] {
        holdHero(this->level);
        // An eye that is gone meets this condition and the later one, so the scene cannot hang on
        // it.
        return !giantEye || giantEye->xPos >= BreakingX;
    });
    then([this] {
        if (giantEye) giantEye->breakUp();
    });
    until([this] {
        holdHero(this->level);
        return !giantEye || giantEye->dead;
    });
    // Sets the camera's right margin back to the level's own value.
    then([this] { this->level.camera->RIGHT_MARGIN = this->level.levelData->RIGHT_MARGIN; });
}

void GiantEyeBossEndCutscene::overState() {
    restoreLevelMusic();
}
