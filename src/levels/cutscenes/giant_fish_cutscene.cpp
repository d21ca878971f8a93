#include "levels/cutscenes/giant_fish_cutscene.hpp"

#include "entities/enemies/enemies_manager.hpp"
#include "entities/enemies/giant_fish_enemy.hpp"
#include "entities/hero.hpp"
#include "levels/cameras/camera_cue.hpp"
#include "levels/collisions/blocks/block_collision.hpp"
#include "levels/collisions/collisions_manager.hpp"
#include "levels/level.hpp"
#include "sound_system.hpp"
#include "utils.hpp"

namespace {

constexpr int PanFrames = 60;
constexpr int FramesBetweenBricks = 16;
constexpr Point ShaftMouth{1840, 544};
constexpr int ShaftCells = 4;

}  // namespace

GiantFishBossStartCutscene::GiantFishBossStartCutscene(Level& level) : SequenceCutscene(level) {
    Utils.NoMusicBeingPlayed = true;
    SoundSystem::StopMusic();
    // Nothing can beat the fish before its chase, so it outlives this scene.
    GiantFishEnemy& fish = *level.enemiesManager->enemies.last<GiantFishEnemy>();

    until([&level] { return level.hero().isIn(HeroState::StandingWater); });
    wait(1);
    then([&level] { cueCamera(level, CameraCue::Center); });
    wait(PanFrames);
    for (int cell = 0; cell < ShaftCells; ++cell) {
        wait(FramesBetweenBricks);
        then([&level, x = ShaftMouth.x + cell * TileSize] {
            level.collisionsManager->collisions.emplace<SmallBrickCollision>(level, x, ShaftMouth.y, TileValue::Ceiling);
            SoundSystem::PlaySound("brick_created");
        });
    }
    wait(FramesBetweenBricks + 1);
    then([&fish] { fish.stateMachine.performAction(EnemyAction::End); });
    until([&fish] { return fish.isIn(GiantFishEnemy::Waiting); });
    then([&level, &fish] {
        cueCamera(level, CameraCue::Chase);
        fish.stateMachine.performAction(EnemyAction::End);
    });
}
