/*
 * Moves a spider between its anchor and the bottom of its thread in a fixed cycle of rest, glide,
 * rest and glide. Entering a moving state creates the glide, `updateGlide` follows it, and its end
 * triggers the next rest. The knot and thread are separate images placed from the anchor each
 * frame, with the thread stretched to reach the spider.
 */
#include "entities/enemies/spider_enemy.hpp"

#include <algorithm>

#include "game_utils/random.hpp"
#include "levels/cameras/screen_camera.hpp"
#include "sprites/enemies/spider_sprite.hpp"
#include "utils.hpp"

namespace {

constexpr State StandingUp{"IS_STANDING_UP_STATE"};
constexpr State GoingDown{"IS_GOING_DOWN_STATE"};
constexpr State StandingDown{"IS_STANDING_DOWN_STATE"};
constexpr State GoingUp{"IS_GOING_UP_STATE"};
constexpr Action GoDown{"GO_DOWN_ACTION"};
constexpr Action GoUp{"GO_UP_ACTION"};

constexpr StateMachine::Rule Rules[] = {
    {StandingUp, GoDown, GoingDown},
    {GoingDown, EnemyAction::End, StandingDown},
    {StandingDown, GoUp, GoingUp},
    {GoingUp, EnemyAction::End, StandingUp},
};

constexpr int RestFrames = 60;
constexpr double SecondsPerTile = 0.25;
// How far above the anchor the knot and the thread begin.
constexpr double KnotRise = 9;
constexpr double ThreadRise = 6;

/// It is tougher when the cat comes by again.
constexpr double EnergyAfterReset = 2;

}  // namespace

SpiderEnemy::SpiderEnemy(Level& level, const EnemyRecord& record)
    : Enemy(level, record.x, record.y, LEFT),
      RANGE(truncToInt(record.width)),
      STARTS_FROM_TOP(record.height != 0),
      spider_web_base("spider_web_base"_sprites),
      spider_web_body("spider_web_body"_sprites) {
    WIDTH = HEIGHT = 16;
    aabb = {-6.5, -6.5, 14, 13};
    aabbPhysics = {0, 3, 16, 10};
    wear(SpiderEnemySprite);
    // A random 1 or 2 seconds for the first picture keeps spiders from standing in step.
    sprite->clip(SpiderClip::Stand).setFrameDuration(0, 1 + randomInt(2));
    for (Image* web : {&spider_web_base, &spider_web_body}) {
        // With the pivot in the middle, the images centre on the anchor's x.
        web->pivotX = web->width() / 2;
        Utils.topWorld->addChild(*web);
    }

    stateMachine.setRules(Rules);
    knockOutFrom({StandingUp, GoingDown, StandingDown, GoingUp});
    playOnEnter(StandingUp, SpiderClip::Stand);
    playOnEnter(StandingDown, SpiderClip::Stand);
    // The drop ends half a body short of the full range: 3 tiles give three tile heights less 8
    // pixels, covered in 0.75 seconds.
    stateMachine.setFunctionToState(
        GoingDown, [this] { startGlide(originalYPos + RANGE * TileSize - HEIGHT / 2, Easings::easeOutQuad); });
    stateMachine.setFunctionToState(GoingUp, [this] { startGlide(originalYPos, Easings::linear); });
    start();
}

void SpiderEnemy::update() {
    Enemy::update();
    if (isIn(StandingUp)) return performAfter(RestFrames, GoDown);
    if (isIn(StandingDown)) return performAfter(RestFrames, GoUp);
    if (isIn(GoingDown, GoingUp)) return updateGlide();
    // The thread copies the sprite's visibility, so both blink together.
    if (isIn(EnemyState::Hit) && updateKnockOut()) showWeb(sprite->visible);
}

void SpiderEnemy::startGlide(double toY, Easing easing) {
    sprite->play(SpiderClip::Move);
    // Starts from the current position. The time depends on the range alone, so down and up take
    // equally long.
    glide = Glide(position(), {xPos, toY}, RANGE * SecondsPerTile, easing);
}

void SpiderEnemy::updateGlide() {
    yPos = glide.step().y;
    if (glide.isOver()) stateMachine.performAction(EnemyAction::End);
}

void SpiderEnemy::updateScreenPosition(const ScreenCamera& camera) {
    Enemy::updateScreenPosition(camera);
    const double threadTop = originalYPos - ThreadRise;
    spider_web_base.setPosition(camera.toScreen(originalXPos, originalYPos - KnotRise));
    spider_web_body.setPosition(camera.toScreen(originalXPos, threadTop));
    // The thread ends at the spider's upper edge. At 40 pixels below the anchor it is 40 - 8 + 6 =
    // 38 long; at the anchor the sum is -2, which is held at 0.
    spider_web_body.setHeight(std::max(truncToInt(yPos - HEIGHT / 2 - threadTop), 0));
}

void SpiderEnemy::reset() {
    Enemy::reset();
    energy = EnergyAfterReset;
    // The knock-out may have left the thread hidden.
    showWeb(true);
    start();
}

void SpiderEnemy::start() {
    // Starting in `StandingDown` happens at the anchor itself, so the first climb covers no
    // distance but still takes its full time.
    stateMachine.setState(STARTS_FROM_TOP ? StandingUp : StandingDown);
}

void SpiderEnemy::hitAnimation() {
    sprite->play(SpiderClip::Hurt);
}
