/*
 * Drives an enemy that waits at one end of its path, turns, sinks, travels to the other end and
 * rises there. The usual round is Standing, Turning, Standing, Submerging, Walking, Emerging and
 * Standing again. Standing chooses between Turn and Walk by asking whether the end it faces has
 * been reached, so the exact position left by emergeAnimation decides the next step.
 */
#include "entities/enemies/dark_slime_enemy.hpp"

#include "sprites/enemies/dark_slime_sprite.hpp"

using namespace EnemyState;

namespace {

constexpr State Submerging{"IS_SUBMERGING_STATE"};
constexpr State Emerging{"IS_EMERGING_STATE"};

constexpr StateMachine::Rule Rules[] = {
    {Standing, EnemyAction::Turn, Turning},
    {Turning, EnemyAction::End, Standing},
    // The cat can cross it from here until it stands again.
    {Standing, EnemyAction::Walk, Submerging},
    {Submerging, EnemyAction::End, Walking},
    {Walking, EnemyAction::End, Emerging},
    {Emerging, EnemyAction::End, Standing},
};

constexpr int StandFrames = 31;
constexpr double TravelSpeed = 1.6;
constexpr double FullEnergy = 2;

}  // namespace

DarkSlimeEnemy::DarkSlimeEnemy(Level& level, const EnemyRecord& record) : Enemy(level, record) {
    WIDTH = 16;
    HEIGHT = 10;
    aabb = {1, -1, 14, 13};
    aabbPhysics = {0, 3, 16, 10};
    // A shot of power 1 leaves 1 and only makes it blink; a second one knocks it out.
    energy = FullEnergy;
    wear(DarkSlimeEnemySprite);

    stateMachine.setRules(Rules);
    knockOutFrom({Standing, Submerging, Walking, Emerging, Turning});
    onEnter(Standing, &DarkSlimeEnemy::standingAnimation);
    playOnEnter(Submerging, DarkSlimeClip::Submerge);
    playOnEnter(Walking, DarkSlimeClip::Walk);
    onEnter(Emerging, &DarkSlimeEnemy::emergeAnimation);
    playOnEnter(Turning, DarkSlimeClip::Turn);
    stateMachine.setState(Standing);
}

void DarkSlimeEnemy::update() {
    Enemy::update();
    if (isIn(Standing)) return performAfter(StandFrames, isAtPathEnd() ? EnemyAction::Turn : EnemyAction::Walk);
    if (isIn(Submerging, Emerging)) return performAfterClip();
    if (isIn(Walking)) return updateWalking();
    if (isIn(Turning)) return turnAfterClip();
    if (isIn(Hit)) updateKnockOut();
}

void DarkSlimeEnemy::updateWalking() {
    if (isAtPathEnd()) return stateMachine.performAction(EnemyAction::End);
    xVel = sign(DIRECTION) * TravelSpeed;
    integratePosition();
}

void DarkSlimeEnemy::reset() {
    Enemy::reset();
    stateMachine.setState(Standing);
    // Has to follow Enemy::reset, which sets the energy to 1.
    energy = FullEnergy;
}

void DarkSlimeEnemy::checkHeroCollisionDetection(Hero& hero) {
    // Touch counts only while it is up, but a shot can still knock it out as it travels, because
    // the constructor lists those states too.
    if (isIn(Standing, Turning)) Enemy::checkHeroCollisionDetection(hero);
}

void DarkSlimeEnemy::bulletImpact(const Bullet& bullet) {
    if (!isKnockedOut()) Enemy::bulletImpact(bullet);
}

void DarkSlimeEnemy::standingAnimation() {
    sprite->hold(DarkSlimeClip::Stand);
    // Having turned, it leaves at once.
    stateFrames = cameFrom(Turning) ? StandFrames : 0;
}

void DarkSlimeEnemy::emergeAnimation() {
    sprite->play(DarkSlimeClip::Emerge);
    // A step of 1.6 can overshoot the end. Put back exactly on it, isAtPathEnd still holds, so
    // Standing will turn it.
    stopAtPathEnd();
    stop();
}

void DarkSlimeEnemy::hitAnimation() {
    sprite->hold(DarkSlimeClip::Hurt);
}
