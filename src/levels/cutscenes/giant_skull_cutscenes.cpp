/*
 * Queues the giant skull's entrance and the reopening of its arena. The barriers go up at once,
 * while the bricks, the walk to the ledge and the leap follow as queued steps. The skull is
 * released only after the bricks on both sides. The end scene bursts the bricks first and removes
 * the barriers in its end effects.
 */
#include "levels/cutscenes/giant_skull_cutscenes.hpp"

#include <algorithm>

#include "entities/enemies/bosses/giant_skull_enemy.hpp"
#include "entities/enemies/enemies_manager.hpp"
#include "entities/hero.hpp"
#include "levels/cameras/camera_cue.hpp"
#include "levels/cameras/screen_camera.hpp"
#include "levels/collisions/collisions_manager.hpp"
#include "levels/collisions/full_area_collision.hpp"
#include "levels/level.hpp"

namespace {

// Both scenes read these arrays, so the end bursts bricks at the places where the start laid them.
constexpr Point LeftBricks[] = {{1152, 720}, {1152, 736}, {1152, 752}};
constexpr Point RightBricks[] = {{1392, 720}, {1392, 736}, {1392, 752}};
/// These keep the cat in, whatever becomes of the bricks.
constexpr Rect Barriers[] = {{1136, 704, 32, 80}, {1392, 704, 32, 80}};

constexpr double LedgeEdge = GiantSkullEnemy::Arena.x + 224;
constexpr double LandingY = GiantSkullEnemy::Arena.y + 112;

constexpr int OpeningFrames = 30;
constexpr int StompFrames = 18;
constexpr double StompGrowth = 0.5;
constexpr double HardestStomp = 3;
constexpr double LandingShake = 6;
constexpr int LandingShakeTime = 2;

}  // namespace

GiantSkullBossStartCutscene::GiantSkullBossStartCutscene(Level& level)
    : BrickCutscene(level), giantSkull(*level.enemiesManager->enemies.last<GiantSkullEnemy>()) {
    silenceMusic();
    for (const Rect& barrier : Barriers) level.collisionsManager->collisions.emplace<FullAreaCollision>(level, barrier);

    awaitHero();
    layBricks(LeftBricks, TileValue::Ceiling);
    wait(BrickBeat + 20);
    stompIn();
    leapDown();
    layBricks(RightBricks, TileValue::Ceiling);
    wait(BrickBeat + 1);
    then([this] { giantSkull.release(); });
}

void GiantSkullBossStartCutscene::awaitHero() {
    // Both must hold: a cat still in the air after 30 frames keeps the scene waiting until it
    // stands.
    until([this] { return stepFrames >= OpeningFrames && level.hero().isIn(HeroState::Standing); });
}

void GiantSkullBossStartCutscene::stompIn() {
    then([this] { giantSkull.walkIn(); });
    until([this] {
        if (giantSkull.xPos < LedgeEdge) return true;
        // 0 is a multiple of 18 too, so without the first test a stomp would sound before the
        // skull has taken a step.
        if (stepFrames > 0 && stepFrames % StompFrames == 0) {
            SoundSystem::PlaySound("ground_stomp");
            // The shake grows by 0.5 with each stomp: 0.5 at frame 18, 1 at frame 36, and from
            // frame 108 on it stays at 3.
            level.camera->shake(std::min(StompGrowth * stepFrames / StompFrames, HardestStomp));
        }
        return false;
    });
    // The skull has already gone past the edge when the walk ends, so it is halted at the exact
    // spot from which it leaps.
    then([this] { giantSkull.haltAt(LedgeEdge); });
}

void GiantSkullBossStartCutscene::leapDown() {
    wait(11);
    then([this] { giantSkull.readyToJumpAnimation(); });
    wait(31);
    then([this] { giantSkull.leapIn(); });
    // y grows downwards, so the skull has landed once it is at or below LandingY.
    until([this] { return giantSkull.yPos >= LandingY; });
    then([this] {
        giantSkull.impactAnimation();
        SoundSystem::PlaySound("ground_stomp");
    });
    wait(1);
    then([this] { level.camera->shake(LandingShake, false, LandingShakeTime); });
    wait(41);
    then([this] { giantSkull.pose(); });
}

void GiantSkullBossStartCutscene::overState() {
    startBossMusic();
}

GiantSkullBossEndCutscene::GiantSkullBossEndCutscene(Level& level) : BrickCutscene(level) {
    wait(15);
    burstBricks(LeftBricks);
    burstBricks(RightBricks);
    wait(90);
    then([&level] { cueCamera(level, CameraCue::EndBoss); });
}

void GiantSkullBossEndCutscene::overState() {
    // Marks every FullAreaCollision of the level, wherever it stands, not just the two that the
    // entrance put up.
    for (FullAreaCollision* barrier : level.collisionsManager->collisions.all<FullAreaCollision>())
        barrier->dead = true;
    restoreLevelMusic();
}
