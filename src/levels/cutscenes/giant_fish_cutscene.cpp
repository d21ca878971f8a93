/*
 * Queues the giant fish's entrance, which starts only when the cat stands on the floor under
 * water. The way back is bricked up before the fish is called, and the fish is released last,
 * together with the camera.
 */
#include "levels/cutscenes/giant_fish_cutscene.hpp"

#include "entities/enemies/bosses/giant_fish_enemy.hpp"
#include "entities/enemies/enemies_manager.hpp"
#include "entities/hero.hpp"
#include "levels/cameras/camera_cue.hpp"
#include "levels/level.hpp"

namespace {

constexpr int PanFrames = 60;
// Four bricks in a row, 16 apart, across the shaft.
constexpr Point ShaftBricks[] = {{1840, 544}, {1856, 544}, {1872, 544}, {1888, 544}};

}  // namespace

GiantFishBossStartCutscene::GiantFishBossStartCutscene(Level& level) : BrickCutscene(level) {
    silenceMusic();
    // Nothing can beat the fish before its chase, so it outlives this scene.
    GiantFishEnemy& fish = *level.enemiesManager->enemies.last<GiantFishEnemy>();

    until([&level] { return level.hero().isIn(HeroState::StandingWater); });
    wait(1);
    then([&level] { cueCamera(level, CameraCue::Center); });
    wait(PanFrames);
    layBricks(ShaftBricks, TileValue::Ceiling);
    wait(BrickBeat + 1);
    then([&fish] { fish.stateMachine.performAction(EnemyAction::End); });
    // The chase may start only once the fish has finished coming in and waits.
    until([&fish] { return fish.isIn(GiantFishEnemy::Waiting); });
    then([&level, &fish] {
        cueCamera(level, CameraCue::Chase);
        fish.release();
    });
}
