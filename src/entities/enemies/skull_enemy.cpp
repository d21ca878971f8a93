/*
 * Runs a skull through sleeping, shaking, waking and walking, with turns at walls. `update` lets
 * the state step change position or velocity before `moveOnFoot` applies gravity and friction.
 * Contact with the cat and targeting both depend on `isAwake`, so they count only while it walks
 * or turns. A reset puts it back to sleep.
 */
#include "entities/enemies/skull_enemy.hpp"

#include <algorithm>
#include <cmath>

#include "entities/hero.hpp"
#include "game_utils/random.hpp"
#include "levels/level.hpp"
#include "sound_system.hpp"
#include "sprites/enemies/skull_sprite.hpp"

using namespace EnemyState;

namespace {

constexpr State Sleeping{"IS_SLEEPING_STATE"};
constexpr State Shaking{"IS_SHAKING_STATE"};
constexpr State WakingUp{"IS_WAKING_UP_STATE"};
constexpr Action WakeUp{"WAKE_UP_ACTION"};

constexpr StateMachine::Rule Rules[] = {
    {Sleeping, WakeUp, Shaking},
    {Shaking, EnemyAction::End, WakingUp},
    // It sets off toward the cat.
    {WakingUp, EnemyAction::End, Walking},
    {WakingUp, EnemyAction::Turn, Turning},
    {Walking, EnemyAction::Turn, Turning},
    {Turning, EnemyAction::End, Walking},
};

constexpr Point WakeReach{48, 64};
constexpr int FewestRattles = 11;
constexpr int RattleSpread = 5;
constexpr int FramesPerRattle = 3;
constexpr double RattleWidth = 2;

constexpr double SlowestPace = 2;
constexpr double FastestPace = 2.5;
constexpr double PaceStep = 0.25;
constexpr int PaceFrames[] = {10, 15, 20, 25, 30};
/// The share of its pace that it gains in a frame.
constexpr double Push = 0.2;
constexpr double Friction = 0.8;
constexpr double Gravity = 0.4;
constexpr double HopSpeed = 4;

/// It is tougher when the cat comes by again.
constexpr double EnergyAfterReset = 2;

}  // namespace

SkullEnemy::SkullEnemy(Level& level, const EnemyRecord& record)
    : Enemy(level, record), rattlesToWake(FewestRattles + randomInt(RattleSpread)) {
    WIDTH = HEIGHT = 16;
    aabb = {1, -1, 14, 13};
    aabbPhysics = {1, 0, 14, 13};
    speed = FastestPace;
    wear(SkullEnemySprite);

    stateMachine.setRules(Rules);
    knockOutFrom({Walking, Turning});
    playOnEnter(Sleeping, SkullClip::Sleep);
    onEnter(Shaking, &SkullEnemy::shakingAnimation);
    playOnEnter(WakingUp, SkullClip::WakeUp);
    playOnEnter(Walking, SkullClip::Walk);
    onEnter(Turning, &SkullEnemy::turnAnimation);
    stateMachine.setState(Sleeping);
}

void SkullEnemy::update() {
    Enemy::update();
    updateState();
    moveOnFoot(Gravity, Friction);
}

void SkullEnemy::updateState() {
    if (isIn(Sleeping) && isHeroNear()) return stateMachine.performAction(WakeUp);
    if (isIn(Shaking)) return updateShaking();
    if (isIn(WakingUp)) return updateWakingUp();
    if (isIn(Turning)) return turnAfterClip();
    if (isIn(Walking)) return updateWalking();
    if (isIn(Hit)) updateKnockOut();
}

// The cat must be within 48 pixels across and 64 up or down, measured between centres. The last
// test also rules out a cat more than one tile higher up.
bool SkullEnemy::isHeroNear() const {
    const Hero& hero = level.hero();
    const Point gap = hero.centre() - centre();
    return std::abs(gap.x) <= WakeReach.x && std::abs(gap.y) <= WakeReach.y && hero.yPos >= yPos - TileSize;
}

void SkullEnemy::updateShaking() {
    if (++stateFrames < FramesPerRattle) return;
    stateFrames = 0;
    // Each rattle flips between the resting place and 2 pixels behind it.
    xPos = xPos == originalXPos ? originalXPos - sign(DIRECTION) * RattleWidth : originalXPos;
    if (++rattles < rattlesToWake) return;
    // An odd number of rattles, such as 11, ends on the shifted place, so the skull is put back
    // before it wakes.
    xPos = originalXPos;
    // The random rattle count also delays the first change of pace: with 11, twelve walking frames
    // pass and the thirteenth picks a new one.
    framesToNewPace = rattles;
    stateMachine.performAction(EnemyAction::End);
}

void SkullEnemy::updateWakingUp() {
    const Direction toHero = level.hero().centre().x > centre().x ? RIGHT : LEFT;
    // The side is checked again every frame, so the cat's place when the clip ends decides. A cat
    // exactly level with the centre counts as left.
    performAfterClip(DIRECTION == toHero ? EnemyAction::End : EnemyAction::Turn);
}

void SkullEnemy::updateWalking() {
    if (framesToNewPace-- < 0) {
        framesToNewPace = PaceFrames[randomInt(std::size(PaceFrames))];
        // At either limit a step outwards is clamped away: 2.5 plus 0.25 stays 2.5.
        speed = std::clamp(speed + (randomChance(50) ? PaceStep : -PaceStep), SlowestPace, FastestPace);
    }
    xVel += sign(DIRECTION) * speed * Push;
}

// Looks one tile ahead and one tile up from the middle of the body. If that is empty the wall is
// low enough to hop; otherwise it turns.
void SkullEnemy::wallCollision(TileValue) {
    const bool isLowStep = tileAt(WIDTH / 2 + sign(DIRECTION) * TileSize, HEIGHT / 2 - TileSize) == TileValue::Empty;
    if (isLowStep) {
        yVel = -HopSpeed;
    } else {
        stateMachine.performAction(EnemyAction::Turn);
    }
}

void SkullEnemy::checkHeroCollisionDetection(Hero& hero) {
    if (isAwake()) Enemy::checkHeroCollisionDetection(hero);
}

void SkullEnemy::reset() {
    Enemy::reset();
    stateMachine.setState(Sleeping);
    // Set after the base reset, so that this value is the one that stands.
    energy = EnergyAfterReset;
}

void SkullEnemy::shakingAnimation() {
    if (isInsideScreen()) SoundSystem::PlaySound("skull_wake_up");
    sprite->play(SkullClip::Sleep);
    // Both counters start afresh, or a second waking would cut the rattling short.
    stateFrames = rattles = 0;
}

void SkullEnemy::turnAnimation() {
    sprite->play(SkullClip::Turn);
    xVel = 0;
}

void SkullEnemy::hitAnimation() {
    sprite->hold(SkullClip::Hurt);
}
