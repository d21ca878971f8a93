/*
 * Lets a slime rest on a surface and, in the jumping variant, leap to the opposite one. Each frame
 * handles the state's timer first, then adds gravity, moves the slime and checks the tiles, whose
 * callbacks report the landing. A leap turns isGravityDown round at its start and isTopDown at its
 * end, so the two flags agree at rest and differ only in flight.
 */
#include "entities/enemies/yellow_slime_enemy.hpp"

#include "sprites/enemies/yellow_slime_sprite.hpp"

using namespace EnemyState;

namespace {

constexpr State ReadyToJump{"IS_READY_TO_JUMP_STATE"};
constexpr State Shaking{"IS_SHAKING_STATE"};
constexpr State Pause{"IS_PAUSE_STATE"};

constexpr StateMachine::Rule JumperRules[] = {
    {Standing, EnemyAction::Jump, ReadyToJump},
    {ReadyToJump, EnemyAction::End, Shaking},
    {Shaking, EnemyAction::End, Pause},
    // A last still moment tells the player that the leap is coming.
    {Pause, EnemyAction::End, Jumping},
    {Jumping, EnemyAction::Landed, Landing},
    {Landing, EnemyAction::End, Standing},
};

/// It lands anew in every frame of rest, which keeps it on its first picture: a still slime is told by its stillness.
constexpr StateMachine::Rule StillRules[] = {
    {Standing, EnemyAction::Landed, Standing},
    {Standing, EnemyAction::Jump, Standing},
};

constexpr int StandFrames = 60;
constexpr int ShakeFrames = 40;
constexpr int PauseFrames = 15;
constexpr double Gravity = 0.2;
constexpr double SpringSpeed = 0.5;

}  // namespace

YellowSlimeEnemy::YellowSlimeEnemy(Level& level, const EnemyRecord& record)
    : Enemy(level, record), startsHanging(record.height > 0) {
    WIDTH = HEIGHT = 16;
    aabb = aabbPhysics = {0, 3, 16, 10};
    wear(YellowSlimeEnemySprite);

    if (record.ai != 0) {
        stateMachine.setRules(JumperRules);
    } else {
        stateMachine.setRules(StillRules);
    }
    knockOutFrom({Standing, ReadyToJump, Shaking, Pause, Jumping, Landing});
    playOnEnter(Standing, YellowSlimeClip::Stand);
    playOnEnter(ReadyToJump, YellowSlimeClip::Ready);
    playOnEnter(Shaking, YellowSlimeClip::Shake);
    onEnter(Pause, &YellowSlimeEnemy::pauseAnimation);
    onEnter(Jumping, &YellowSlimeEnemy::jumpingAnimation);
    onEnter(Landing, &YellowSlimeEnemy::landingAnimation);
    stateMachine.setState(Standing);
}

void YellowSlimeEnemy::update() {
    Enemy::update();
    updateState();
    // Gravity also acts at rest. It presses the slime against its surface, which is why contact is
    // reported again while it stands.
    yVel += fallSign() * Gravity;
    integratePosition();
    collideWithTiles();
}

void YellowSlimeEnemy::updateState() {
    if (isIn(Standing)) return performAfter(StandFrames, EnemyAction::Jump);
    if (isIn(ReadyToJump, Landing)) return performAfterClip();
    if (isIn(Shaking)) return performAfter(ShakeFrames);
    if (isIn(Pause)) return performAfter(PauseFrames);
    if (isIn(Hit)) updateKnockOut();
}

void YellowSlimeEnemy::updateScreenPosition(const ScreenCamera& camera) {
    Enemy::updateScreenPosition(camera);
    sprite->gfxHandle().scaleY = isTopDown ? -1 : 1;
}

void YellowSlimeEnemy::reset() {
    Enemy::reset();
    // The flags go back to the starting side, since a slime may be reset in mid-leap or after an
    // odd number of leaps.
    isGravityDown = !startsHanging;
    isTopDown = startsHanging;
    stateMachine.setState(Standing);
}

void YellowSlimeEnemy::groundCollision() {
    // Only the surface that gravity pulls toward counts as a landing. A slime that has just sprung
    // off the floor already falls upward, so touching that floor cannot end its leap. The ceiling
    // works the same way in reverse.
    if (isGravityDown) stateMachine.performAction(EnemyAction::Landed);
}

void YellowSlimeEnemy::ceilCollision() {
    if (!isGravityDown) stateMachine.performAction(EnemyAction::Landed);
}

void YellowSlimeEnemy::pauseAnimation() {
    sprite->hold(YellowSlimeClip::Land);
    // Without a fresh count the frames spent shaking would eat into the pause.
    stateFrames = 0;
}

void YellowSlimeEnemy::jumpingAnimation() {
    sprite->play(YellowSlimeClip::Jump);
    // The flip must come first because fallSign reads the flag. Leaving the floor, the sign
    // becomes -1 and yVel is set to -0.5; update then adds -0.2 in the same frame, making -0.7.
    isGravityDown = !isGravityDown;
    yVel = fallSign() * SpringSpeed;
}

void YellowSlimeEnemy::landingAnimation() {
    sprite->play(YellowSlimeClip::Land);
    isTopDown = !isTopDown;
}

void YellowSlimeEnemy::hitAnimation() {
    sprite->play(YellowSlimeClip::Hurt);
}
