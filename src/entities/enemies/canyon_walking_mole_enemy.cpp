/*
 * Moves a mole through two phases, a calm one of waiting and strolling and a panic that only a
 * knock-out or a reset ends. The state sets the horizontal speed first, and moveOnFoot then
 * applies it with gravity and friction in every state, the knock-out included. Walls report back
 * through wallCollision, which raises the same Turn action for strolling and for running, and
 * Rules decides what it means.
 */
#include "entities/enemies/canyon_walking_mole_enemy.hpp"

#include "entities/enemies/mole_senses.hpp"
#include "entities/particles/particles_manager.hpp"
#include "game_utils/random.hpp"
#include "levels/level.hpp"
#include "sprites/enemies/mole_sprites.hpp"

using namespace EnemyState;

namespace {

constexpr State Scared{"IS_SCARED_STATE"};
constexpr State Running{"IS_RUNNING_STATE"};
constexpr State TurningRunning{"IS_TURNING_RUNNING_STATE"};
constexpr Action Scare{"SCARED_ACTION"};

// No row leads into Standing, so the mole idles only after it is created or reset, and its stroll
// has no pauses. Scare has no row from Turning, so a mole in mid-turn is not scared until it walks
// again.
constexpr StateMachine::Rule Rules[] = {
    {Standing, EnemyAction::Walk, Walking},
    {Walking, EnemyAction::Turn, Turning},
    {Turning, EnemyAction::End, Walking},
    {Standing, Scare, Scared},
    {Walking, Scare, Scared},
    // From here on there is no calming down.
    {Scared, EnemyAction::End, Running},
    {Running, EnemyAction::Turn, TurningRunning},
    {TurningRunning, EnemyAction::End, Running},
};

constexpr double WalkSpeed = 0.5;
constexpr double RunSpeed = 2.5;
constexpr double Friction = 0.8;
constexpr double Gravity = 0.5;
constexpr int FramesPerPuff = 8;
constexpr int LongestIdleSeconds = 3;

}  // namespace

CanyonWalkingMoleEnemy::CanyonWalkingMoleEnemy(Level& level, const EnemyRecord& record) : Enemy(level, record) {
    WIDTH = HEIGHT = 16;
    aabb = {1, -1, 14, 13};
    aabbPhysics = {1, 0, 14, 13};
    wear(CanyonWalkingMoleSprite);

    stateMachine.setRules(Rules);
    knockOutFrom({Standing, Walking, Turning, Scared, Running});
    onEnter(Standing, &CanyonWalkingMoleEnemy::standingAnimation);
    playOnEnter(Walking, WalkingMoleClip::Walk);
    onEnter(Turning, &CanyonWalkingMoleEnemy::turnAnimation);
    onEnter(Scared, &CanyonWalkingMoleEnemy::scaredAnimation);
    playOnEnter(Running, WalkingMoleClip::Run);
    onEnter(TurningRunning, &CanyonWalkingMoleEnemy::turnRunningAnimation);
    stateMachine.setState(Standing);
}

void CanyonWalkingMoleEnemy::update() {
    Enemy::update();
    updateState();
    moveOnFoot(Gravity, Friction);
}

void CanyonWalkingMoleEnemy::updateState() {
    if (isIn(Standing)) return updateStanding();
    if (isIn(Walking)) return updateWalking();
    if (isIn(Running)) return updateRunning();
    // Scared ends with a change of direction too, so the mole starts its run facing away from
    // where it was looking when it took fright.
    if (isIn(Turning, Scared)) return turnAfterClip();
    if (isIn(Hit)) updateKnockOut();
}

void CanyonWalkingMoleEnemy::updateStanding() {
    performAfter(wait_time, EnemyAction::Walk);
    // The wait may just have ended and begun the walk; the sighting is then left to updateWalking
    // in the next frame.
    if (isIn(Standing) && MoleSenses::seesHeroAhead(*this)) stateMachine.performAction(Scare);
    idle(1, LongestIdleSeconds);
}

void CanyonWalkingMoleEnemy::updateWalking() {
    // Set before the checks below, because the entry handlers of Scared and Turning set the speed
    // to zero and that has to last.
    xVel = sign(DIRECTION) * WalkSpeed;
    if (MoleSenses::seesHeroAhead(*this)) return stateMachine.performAction(Scare);
    // A path start of 0 stands for no path, and then only walls turn the mole.
    if (path_start_x != 0 && isAtPathEnd()) stateMachine.performAction(EnemyAction::Turn);
}

void CanyonWalkingMoleEnemy::updateRunning() {
    // Neither the cat nor the path's ends are looked at here, so a running mole may leave its path
    // and turns only at a wall.
    xVel = sign(DIRECTION) * RunSpeed;
    if (++framesSincePuff < FramesPerPuff) return;
    framesSincePuff = 0;
    level.particlesManager->groundSmokeParticles(*this);
}

void CanyonWalkingMoleEnemy::reset() {
    Enemy::reset();
    stateMachine.setState(Standing);
}

void CanyonWalkingMoleEnemy::bulletImpact(const Bullet& bullet) {
    Enemy::bulletImpact(bullet);
    // This comes after the base call, so a mole that the bullet has knocked out stays in Hit,
    // which has no row for Scare.
    stateMachine.performAction(Scare);
}

void CanyonWalkingMoleEnemy::standingAnimation() {
    sprite->play(WalkingMoleClip::Stand);
    stateFrames = 0;
    // The wait is a whole number of seconds: a draw of 0 gives one second and a draw of 2 gives
    // three.
    wait_time = (1 + randomInt(LongestIdleSeconds)) * FramesPerSecond;
}

void CanyonWalkingMoleEnemy::turnAnimation() {
    sprite->play(WalkingMoleClip::Turn);
    xVel = 0;
}

void CanyonWalkingMoleEnemy::scaredAnimation() {
    sprite->play(WalkingMoleClip::Scared);
    MoleSenses::glint(*this);
    xVel = 0;
}

void CanyonWalkingMoleEnemy::turnRunningAnimation() {
    xVel = 0;
    changeDirection();
    // The state is left again from its own entry handler, so the mole is back in Running at once,
    // and updateState needs no branch for it.
    stateMachine.performAction(EnemyAction::End);
}

void CanyonWalkingMoleEnemy::hitAnimation() {
    sprite->hold(WalkingMoleClip::Hurt);
}
