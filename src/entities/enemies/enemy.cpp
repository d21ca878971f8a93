/*
 * Holds the behaviour that the kinds of enemy share: reading path markers, taking touches and
 * shots, blinking, and helpers for timed states and movement. A touch goes through canTouch to hit
 * and hurtHero; a shot goes through bulletImpact and either reaches hit or starts the shot blink.
 * hit only asks the state machine for the Hit action, so the rules set by knockOutFrom decide
 * whether a knock-out follows. From there updateKnockOut counts flips until End leads to Dead,
 * whose entry sets the dead flag. Both blinks can drive the sprite's visibility, so hit stops the
 * shot blink first.
 */
#include "entities/enemies/enemy.hpp"

#include <algorithm>
#include <cmath>

#include "entities/bullets/bullet.hpp"
#include "entities/hero.hpp"
#include "entities/particles/particles_manager.hpp"
#include "game_utils/random.hpp"
#include "levels/cameras/screen_camera.hpp"
#include "levels/level.hpp"
#include "sound_system.hpp"

namespace {

// An odd number of flips leaves a visible sprite hidden, which is why stopShotBlink shows it
// again.
constexpr int ShotBlinkFlips = 7;
constexpr int KnockOutFlips = 13;
constexpr int KnockOutShake = 2;
/// A path or variant box this close to an enemy's position is meant for it.
constexpr double MarkerReach = 24;

/// A throw is aimed at where the cat will be this many frames on.
constexpr int ThrowLeadFrames = 4;
constexpr double SlowestThrow = 2;

}  // namespace

Enemy::Enemy(Level& level, double x, double y, Direction direction, int aiIndex)
    : Entity(level, x, y, direction), ai_index(aiIndex), ORIGINAL_DIRECTION(direction), swayPhase(randomAngle()) {
    // The entry functions capture this, so an enemy must stay at one address for its whole life.
    stateMachine.setFunctionToState(EnemyState::Dead, [this] { dead = true; });
    fetchScripts();
}

// A width of 0 counts as facing left.
Enemy::Enemy(Level& level, const EnemyRecord& record)
    : Enemy(level, record.x, record.y, record.width > 0 ? RIGHT : LEFT, record.ai) {}

void Enemy::fetchScripts() {
    // A square of 48 by 48 around the position. When several markers of a kind meet it, the last
    // one in the layout wins.
    const Rect reach{xPos - MarkerReach, yPos - MarkerReach, 2 * MarkerReach, 2 * MarkerReach};
    for (const LayoutSymbol& symbol : level.levelMap.children) {
        const Rect box = symbol.box();
        if (symbol.symbolClass == "HorPathScript" && box.intersects(reach)) {
            path_start_x = box.x;
            path_end_x = box.right();
        } else if (symbol.symbolClass == "VerPathScript" && box.intersects(reach)) {
            path_start_y = box.y;
            // Moving the box back by half its size treats the symbol's position as its centre,
            // unlike the path boxes.
            path_end_y = box.bottom();
        } else if (symbol.symbolClass == "AiScript1" && box.moved(-box.width / 2, -box.height / 2).intersects(reach)) {
            ai_index = 1;
        }
    }
}

void Enemy::update() {
    if (BULLET_HIT_FLAG && shotBlink.update(sprite->visible) && shotBlink.flips() == ShotBlinkFlips) stopShotBlink();
}

void Enemy::checkHeroCollisionDetection(Hero& hero) {
    // Once hit has led to Hit, canTouch fails, so one contact does not count again in the
    // following frames.
    if (!canTouch(hero) || !touches(hero)) return;
    hit();
    hurtHero(hero);
}

bool Enemy::canTouch(const Hero& hero) const {
    return !dead && !isIn(EnemyState::Hit, EnemyState::Dead) && !hero.stunHandler.isJustStunned();
}

void Enemy::hurtHero(Hero& hero) {
    hero.hurt(centre().x, centre().y, this);
}

void Enemy::hit() {
    if (!isIn(EnemyState::Hit)) playHurtSound();
    if (BULLET_HIT_FLAG) stopShotBlink();
    stateMachine.performAction(EnemyAction::Hit);
    stateFrames = 0;
    knockOutBlink.restartWait();
}

void Enemy::playHurtSound() const {
    SoundSystem::PlaySound("enemy_hurt");
}

void Enemy::bulletImpact(const Bullet& bullet) {
    energy -= bullet.power();
    // An enemy that cannot be shot down takes the other branch even with no energy left, and just
    // blinks.
    if (energy <= 0 && canBeShotDown()) {
        hit();
        level.camera->shake(KnockOutShake);
    } else {
        SoundSystem::PlaySound("enemy_hurt_bullet");
        startShotBlink();
    }
    level.particlesManager->hurtImpactParticle(*this, bullet.position());
}

void Enemy::reset() {
    xPos = originalXPos;
    yPos = originalYPos;
    stop();
    DIRECTION = ORIGINAL_DIRECTION;
    energy = 1;
    stopShotBlink();
}

void Enemy::startShotBlink() {
    BULLET_HIT_FLAG = true;
    shotBlink.restart();
}

void Enemy::stopShotBlink() {
    BULLET_HIT_FLAG = false;
    sprite->visible = true;
}

void Enemy::knockOutFrom(std::initializer_list<State> states) {
    for (const State state : states) stateMachine.setRule(state, EnemyAction::Hit, EnemyState::Hit);
    stateMachine.setRule(EnemyState::Hit, EnemyAction::End, EnemyState::Dead);
    stateMachine.setFunctionToState(EnemyState::Hit, [this] {
        // Runs on entry and not during setup, so hitAnimation reaches the kind's own version.
        stop();
        knockOutBlink.restart();
        hitAnimation();
    });
}

bool Enemy::updateKnockOut(bool& shown) {
    const bool flipped = knockOutBlink.update(shown);
    if (knockOutBlink.flips() >= KnockOutFlips) stateMachine.performAction(EnemyAction::End);
    return flipped;
}

void Enemy::playOnEnter(State state, ClipNumber clip) {
    stateMachine.setFunctionToState(state, [this, clip] {
        sprite->play(clip);
        stateFrames = 0;
    });
}

void Enemy::performAfter(int frames, Action action) {
    // Acts on the call that brings the count to the limit: with 31 frames, on the 31st. The count
    // is not cleared here, so the entry of the next state has to do it.
    if (++stateFrames >= frames) stateMachine.performAction(action);
}

void Enemy::performAfterClip(Action action) {
    if (shownClip().isComplete()) stateMachine.performAction(action);
}

void Enemy::turnAfterClip() {
    if (!shownClip().isComplete()) return;
    // Turns before the action, so that the entry of the next state already sees the new direction.
    changeDirection();
    stateMachine.performAction(EnemyAction::End);
}

void Enemy::moveOnFoot(double gravity, double friction) {
    yVel += gravity;
    xVel *= friction;
    integratePosition();
    collideWithTiles();
}

bool Enemy::isAtPathEnd() const {
    return DIRECTION == LEFT ? xPos <= path_start_x : xPos + WIDTH >= path_end_x;
}

bool Enemy::stopAtPathEnd() {
    if (!hasHorizontalPath()) return true;
    const double end = DIRECTION == LEFT ? path_start_x : path_end_x - WIDTH;
    // Facing right with a path end of 100 and a width of 16, the end is 84: at 85.2 it is put back
    // to 84 and the walk is over, but at exactly 84 this returns false, where isAtPathEnd returns
    // true.
    if ((xPos - end) * sign(DIRECTION) <= 0) return false;
    xPos = end;
    return true;
}

TileValue Enemy::tileAhead(int rowsBelow) const {
    return tileAt(DIRECTION == LEFT ? -1 : WIDTH + 1, HEIGHT * 0.5 + rowsBelow * TileSize);
}

double Enemy::heroAhead() const {
    return (level.hero().centre().x - centre().x) * sign(DIRECTION);
}

double Enemy::throwVelocity(double topSpeed) const {
    const Hero& hero = level.hero();
    const Point aim = hero.centre() + Point{ThrowLeadFrames * hero.xVel, 0};
    // With a top speed of 5, an aim 30 across and 40 up gives 5 * 0.6 = 3. A cat straight overhead
    // would give 0, which is raised to 2 so that the throw still leaves the enemy.
    return sign(DIRECTION) * std::max(topSpeed * std::abs(unitVector(centre(), aim).x), SlowestThrow);
}
