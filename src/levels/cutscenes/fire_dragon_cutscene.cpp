/*
 * Stages the fire dragon's entrance with a switch on PROGRESSION and three counters that the steps
 * share. The cat is held first in each frame, then the current step runs. Each step must leave the
 * counters at the values from which the next one starts. The music is silenced at the start, and
 * the boss music begins through the end effects.
 */
#include "levels/cutscenes/fire_dragon_cutscene.hpp"

#include "entities/enemies/bosses/giant_fire_dragon_enemy.hpp"
#include "entities/enemies/enemies_manager.hpp"
#include "entities/hero.hpp"
#include "levels/boss_music.hpp"
#include "levels/cameras/camera_cue.hpp"
#include "levels/collisions/collisions_manager.hpp"
#include "levels/collisions/blocks/block_collision.hpp"
#include "levels/level.hpp"
#include "sound_system.hpp"

namespace {

/// The four bricks that close the climb, from the left.
constexpr Point FirstBrick{112, 176};
constexpr int BrickCount = 4;
constexpr int BrickBeat = 15;
constexpr int PauseBeforeDragon = 20;
constexpr int WingBeat = 25;
constexpr int WaitingFrames = 30;

}  // namespace

GiantFireDragonBossStartCutscene::GiantFireDragonBossStartCutscene(Level& level)
    : Cutscene(level), giantDragon(level.enemiesManager->enemies.last<GiantFireDragonEnemy>()) {
    silenceMusic();
}

void GiantFireDragonBossStartCutscene::runStep() {
    ++counter1;
    holdHero();
    switch (PROGRESSION) {
        case 0: return layBricks();
        case 1: return callDragon();
        case 2: return awaitDragon();
        default: return startChase();
    }
}

/// Whatever the cat was doing, a forced run or a wall jump, it stands still for the whole scene.
void GiantFireDragonBossStartCutscene::holdHero() {
    Hero& hero = level.hero();
    hero.xVel = 0;
    hero.LOCK_SPEED.reset();
}

void GiantFireDragonBossStartCutscene::layBricks() {
    // The counter starts at -30 and is raised before this test, so the first brick falls in the
    // 46th frame and the others follow 16 frames apart.
    if (counter1 <= BrickBeat) return;
    counter1 = 0;
    // The step ends one full beat after the last brick. The brick count goes back to 0 because
    // counter2 is used again while waiting for the dragon.
    if (counter2 == BrickCount) {
        counter2 = 0;
        return advance();
    }
    SoundSystem::PlaySound("brick_created");
    level.collisionsManager->collisions.emplace<SmallBrickCollision>(level, FirstBrick.x + TileSize * counter2,
                                                                      FirstBrick.y, TileValue::Solid);
    ++counter2;
}

void GiantFireDragonBossStartCutscene::callDragon() {
    if (counter1 < PauseBeforeDragon) return;
    counter1 = counter2 = counter3 = 0;
    // Without a dragon the scene still moves on, and awaitDragon then counts its frames at once.
    if (giantDragon) giantDragon->stateMachine.performAction(GiantFireDragonEnemy::FlyIn);
    advance();
}

void GiantFireDragonBossStartCutscene::awaitDragon() {
    if (++counter3 == WingBeat) {
        counter3 = 0;
        SoundSystem::PlaySound("wing");
    }
    // A dragon that is gone cannot keep the scene waiting.
    if (!giantDragon || giantDragon->isIn(GiantFireDragonEnemy::Waiting)) ++counter2;
    // Counts the frames in which the dragon waits, not those of its flight. The count starts at 0
    // and rises by at most one per frame, so it cannot skip the limit.
    if (counter2 == WaitingFrames) advance();
}

void GiantFireDragonBossStartCutscene::startChase() {
    if (giantDragon) {
        giantDragon->stateMachine.performAction(GiantFireDragonEnemy::Chase);
        giantDragon->release();
    }
    cueCamera(level, CameraCue::Chase);
    end();
}

void GiantFireDragonBossStartCutscene::overState() {
    startBossMusic();
}
