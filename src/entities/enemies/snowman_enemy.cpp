/*
 * Walks a snowman in bursts: the picture shown by the walk clip decides when it gains speed, and
 * friction slows it in between. The state step sets the velocity or asks for a turn, and
 * `moveOnFoot` then moves it. Turning ends with its clip and leads back to walking.
 */
#include "entities/enemies/snowman_enemy.hpp"

#include "sprites/enemies/snowman_sprite.hpp"

using namespace EnemyState;

namespace {

/// It pushes off only while the walk clip shows this picture, counted from 0.
constexpr int StridePicture = 3;
constexpr double StridePush = 0.2;
constexpr double Friction = 0.8;
constexpr double Gravity = 0.2;

}  // namespace

SnowmanEnemy::SnowmanEnemy(Level& level, const EnemyRecord& record) : Enemy(level, record) {
    WIDTH = 16;
    HEIGHT = 10;
    aabb = {1, -1, 14, 13};
    aabbPhysics = {0, 3, 16, 10};
    wear(SnowmanEnemySprite);

    stateMachine.setRules({{Walking, EnemyAction::Turn, Turning}, {Turning, EnemyAction::End, Walking}});
    knockOutFrom({Walking, Turning});
    playOnEnter(Walking, SnowmanEnemyClip::Walk);
    onEnter(Turning, &SnowmanEnemy::turnAnimation);
    stateMachine.setState(Walking);
}

void SnowmanEnemy::update() {
    Enemy::update();
    updateState();
    moveOnFoot(Gravity, Friction);
}

void SnowmanEnemy::updateState() {
    if (isIn(Walking)) return updateWalking();
    if (isIn(Turning)) return turnAfterClip();
    if (isIn(Hit)) updateKnockOut();
}

void SnowmanEnemy::updateWalking() {
    if (shownClip().currentFrame() == StridePicture) xVel += sign(DIRECTION) * StridePush;
    // A path start of 0 counts as having no path, and the tiles ahead then decide where it turns.
    const bool followsPath = path_start_x > 0;
    if (followsPath) stopAtPathEnd();
    if (followsPath ? isAtPathEnd() : facesDropOrWall()) stateMachine.performAction(EnemyAction::Turn);
}

// An empty tile ahead is not enough for a drop: `tileAhead(1)` must be empty too.
bool SnowmanEnemy::facesDropOrWall() const {
    return tileAhead() == TileValue::Solid || (tileAhead() == TileValue::Empty && tileAhead(1) == TileValue::Empty);
}

void SnowmanEnemy::reset() {
    Enemy::reset();
    stateMachine.setState(Walking);
}

void SnowmanEnemy::turnAnimation() {
    sprite->play(SnowmanEnemyClip::Turn);
    // Clears leftover speed, so it does not slide while turning.
    xVel = 0;
}

void SnowmanEnemy::hitAnimation() {
    sprite->hold(SnowmanEnemyClip::Hurt);
}
