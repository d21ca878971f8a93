/*
 * Runs a goat that charges along its path, skids to a stop at the ends and leaps over what is in
 * its way. Walking is the hub: Braking leads back to it after a turn, and a leap returns to it
 * through Falling when the goat touches ground. The ramp, a share of full speed, links the charge,
 * the leg movement and the fresh start after a skid. A goat with a nonzero ai_index starts out
 * Standing and waits to be set off.
 */
#include "entities/enemies/mountain_goat_enemy.hpp"

#include <algorithm>
#include <cmath>

#include "entities/hero.hpp"
#include "entities/particles/particles_manager.hpp"
#include "game_utils/random.hpp"
#include "levels/level.hpp"
#include "sprites/enemies/mountain_goat_sprite.hpp"

using namespace EnemyState;

namespace {

constexpr State Braking{"IS_BRAKING_STATE"};
constexpr Action Brake{"BRAKE_ACTION"};

constexpr StateMachine::Rule Rules[] = {
    {Standing, EnemyAction::Walk, Walking},
    {Walking, Brake, Braking},
    {Braking, EnemyAction::End, Walking},
    // A leap keeps the charge's speed.
    {Walking, EnemyAction::Jump, Jumping},
    {Jumping, EnemyAction::Fall, Falling},
    {Falling, EnemyAction::End, Walking},
};

constexpr double ChargeSpeed = 2.5;
constexpr double AmbushSpeed = 2.8;
// A charge holds a tenth of its speed for 16 frames, then grows by a fifth each frame and is at
// full speed about 13 frames later.
constexpr double StartRamp = 0.1;
constexpr double RampGrowth = 1.2;
constexpr int PawingFrames = 16;
constexpr double Friction = 0.8;
constexpr double SkidFriction = 0.92;
constexpr double TurningSpeed = 0.5;
constexpr double Gravity = 0.2;
constexpr double LeapGravity = 0.1;
constexpr double LeapSpeed = 2;

constexpr int WalkPictures = 3;
constexpr double LegSpeed = 0.2;
/// The legs whirl fastest while the goat is getting nowhere.
constexpr double PawingLegSpeed = 0.05;
constexpr int ChargeSmokeWait = 6;
constexpr int SmokeSpread = 3;
constexpr int SkidSmokeWait = 3;

// The ambusher's mountainside: where the cat sets it off, where its leaps begin, and the valley where they end.
constexpr double AmbushX = 2016;
constexpr double FirstLeapX = 2032;
constexpr double ValleyY = 704;

/// It is tougher when the cat comes by again.
constexpr double EnergyAfterReset = 2;

}  // namespace

MountainGoatEnemy::MountainGoatEnemy(Level& level, const EnemyRecord& record) : Enemy(level, record), ramp(StartRamp) {
    WIDTH = 16;
    HEIGHT = 10;
    aabb = {1, -1, 14, 13};
    aabbPhysics = {0, 3, 16, 10};
    speed = ai_index == 0 ? ChargeSpeed : AmbushSpeed;
    wear(MountainGoatEnemySprite);

    stateMachine.setRules(Rules);
    knockOutFrom({Standing, Walking, Jumping, Falling, Braking});
    playOnEnter(Standing, MountainGoatClip::Stand);
    onEnter(Walking, &MountainGoatEnemy::walkingAnimation);
    playOnEnter(Braking, MountainGoatClip::Brake);
    onEnter(Jumping, &MountainGoatEnemy::jumpingAnimation);
    playOnEnter(Falling, MountainGoatClip::Fall);
    stateMachine.setState(ai_index == 0 ? Walking : Standing);
}

void MountainGoatEnemy::update() {
    Enemy::update();
    updateState();
    // Read after the state update, so the frame in which the goat starts to brake already uses the
    // weaker skid friction.
    xVel *= isIn(Braking) ? SkidFriction : Friction;
    integratePosition();
    collideWithTiles();
}

void MountainGoatEnemy::updateState() {
    if (isIn(Standing)) return updateStanding();
    if (isIn(Walking)) return updateWalking();
    if (isIn(Braking)) return updateBraking();
    if (isIn(Jumping, Falling)) return updateLeap();
    if (isIn(Hit)) updateKnockOut();
}

void MountainGoatEnemy::updateStanding() {
    const bool isStung = energy < 1;
    // An ambusher is set off by the cat's position or by a hit that leaves it less than 1 energy.
    if (isAmbusher() && (isStung || level.hero().xPos >= AmbushX)) stateMachine.performAction(EnemyAction::Walk);
}

void MountainGoatEnemy::updateWalking() {
    xVel = sign(DIRECTION) * speed * ramp;
    if (++stateFrames > PawingFrames) ramp = std::min(ramp * RampGrowth, 1.0);
    // Stays from 0 up to but not including 3, so the picture number made from it is 1 to 3. At
    // full speed a picture lasts 5 frames, and a low ramp adds up to 0.045 a frame.
    legFrame = std::fmod(legFrame + LegSpeed + (1 - ramp) * PawingLegSpeed, WalkPictures);
    yVel += Gravity;

    // A path that starts at 0 does not make the goat brake.
    if (path_start_x > 0 && isAtPathEnd()) stateMachine.performAction(Brake);
    if (tileAhead(1) == TileValue::Empty || tileAhead() == TileValue::Solid) meetObstacle();

    if (smokeCounter++ <= ChargeSmokeWait) return;
    // Starting from 0, -1 or -2 puts 8 to 10 frames between puffs, so the dust does not look
    // regular.
    smokeCounter = -randomInt(SmokeSpread);
    level.particlesManager->groundSmokeParticles(*this);
}

void MountainGoatEnemy::meetObstacle() {
    // The ambusher leaps only past x 2032 and above the valley floor. Below that floor an obstacle
    // turns it round, and elsewhere it simply keeps charging.
    if (!isAmbusher() || (xPos > FirstLeapX && yPos < ValleyY)) return stateMachine.performAction(EnemyAction::Jump);
    if (yPos > ValleyY) changeDirection();
}

void MountainGoatEnemy::updateBraking() {
    // From 2.5 the skid takes about 20 frames to fall below 0.5. The turn comes before End, so the
    // new charge sets off the other way.
    if (std::abs(xVel) < TurningSpeed) {
        changeDirection();
        stateMachine.performAction(EnemyAction::End);
    }
    // The count runs from 0 to 4, which gives a puff every fifth frame.
    if (smokeCounter++ <= SkidSmokeWait) return;
    smokeCounter = 0;
    level.particlesManager->groundSmokeParticles(*this);
}

void MountainGoatEnemy::updateLeap() {
    // The ramp is ignored here, so even a goat that is still pawing leaps at full speed.
    xVel = sign(DIRECTION) * speed;
    yVel += LeapGravity;
    // Rising at 2 and losing 0.1 a frame, it reaches the top after about 20 frames.
    if (yVel > 0) stateMachine.performAction(EnemyAction::Fall);
}

void MountainGoatEnemy::groundCollision() {
    // Only a falling goat lands. Contact with the ground while it is still taking off does not end
    // the leap.
    if (isIn(Falling)) stateMachine.performAction(EnemyAction::End);
}

void MountainGoatEnemy::updateScreenPosition(const ScreenCamera& camera) {
    // The walk clip is held, not played, so its picture has to be set from legFrame before the
    // sprite is placed.
    if (isIn(Walking)) sprite->hold(MountainGoatClip::Walk, truncToInt(legFrame) + 1);
    Enemy::updateScreenPosition(camera);
}

void MountainGoatEnemy::reset() {
    Enemy::reset();
    energy = EnergyAfterReset;
    // After a reset every goat charges at once, even one that first stood in wait.
    stateMachine.setState(Walking);
}

void MountainGoatEnemy::walkingAnimation() {
    sprite->hold(MountainGoatClip::Walk);
    // Only a skid costs the goat its speed. Coming down from a leap it keeps the ramp it had.
    if (cameFrom(Braking)) ramp = StartRamp;
    stateFrames = smokeCounter = 0;
}

void MountainGoatEnemy::jumpingAnimation() {
    sprite->play(MountainGoatClip::Jump);
    yVel = -LeapSpeed;
}

void MountainGoatEnemy::hitAnimation() {
    sprite->hold(MountainGoatClip::Hurt);
}
