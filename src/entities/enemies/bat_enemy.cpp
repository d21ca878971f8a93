/*
 * Each update lets the current state pick a velocity or an action first and integrates the
 * position last, so a decision moves the bat in the same frame. FETCH_HERO splits Flying into the
 * chase and the way home, and both steer through weaveToward. The eyes are a separate image in the
 * dark world, so every screen update places them again from the sprite.
 */
#include "entities/enemies/bat_enemy.hpp"

#include <cmath>

#include "entities/hero.hpp"
#include "entities/particles/particles_manager.hpp"
#include "levels/level.hpp"
#include "sprites/enemies/bat_sprite.hpp"
#include "utils.hpp"

using namespace EnemyState;

namespace {

constexpr State Sleeping{"IS_SLEEPING_STATE"};
constexpr State WakingUp{"IS_WAKING_UP_STATE"};
constexpr State Flying{"IS_FLYING_STATE"};
constexpr Action WakeUp{"WAKE_UP_ACTION"};

constexpr StateMachine::Rule Rules[] = {
    {Sleeping, WakeUp, WakingUp},
    {WakingUp, EnemyAction::End, Flying},
    {Flying, EnemyAction::Turn, Turning},
    {Turning, EnemyAction::End, Flying},
    // A flight ends only at home.
    {Flying, EnemyAction::End, Sleeping},
};

constexpr double HearingRadius = 128;
/// A cat that is no further below than this can slip past.
constexpr double DeafDepth = 32;
constexpr double ChaseRadius = 192;
constexpr double SeaClearance = 8;
constexpr double HomeTolerance = 2;
constexpr double WeaveSpeed = 0.1;
constexpr double TrailSpacing = 24;

}  // namespace

BatEnemy::BatEnemy(Level& level, const EnemyRecord& record) : Enemy(level, record), bat_eyes("batEyes"_sprites) {
    WIDTH = HEIGHT = 16;
    aabb = {-6.5, -6.5, 12, 13};
    aabbPhysics = {0, 3, 16, 10};
    swayPhase = 0;
    wear(BatEnemySprite);
    bat_eyes.visible = false;
    Utils.darkWorld->addChild(bat_eyes);

    stateMachine.setRules(Rules);
    knockOutFrom({Sleeping, WakingUp, Flying, Turning});
    onEnter(Sleeping, &BatEnemy::sleepingAnimation);
    playOnEnter(WakingUp, BatClip::WakeUp);
    onEnter(Flying, &BatEnemy::flyingAnimation);
    playOnEnter(Turning, BatClip::Turn);
    // Comes last, because entering Sleeping plays a clip on the sprite that wear has set up.
    stateMachine.setState(Sleeping);
}

void BatEnemy::update() {
    Enemy::update();
    updateState();
    integratePosition();
}

void BatEnemy::updateState() {
    if (isIn(Sleeping) && hearsHero()) return wakeUp();
    if (isIn(WakingUp)) return performAfterClip();
    if (isIn(Turning)) return turnAfterClip();
    if (isIn(Flying)) return updateFlying();
    if (isIn(Hit)) updateKnockOut();
}

void BatEnemy::updateFlying() {
    if (FETCH_HERO) {
        weaveToward(level.hero().centre());
        // A SEA_LEVEL of 0 or less turns this test off. With the sea at 200, the chase ends once
        // the bat's centre is at 192 or further down.
        const bool skimsSea = Utils.SEA_LEVEL > 0 && yPos >= Utils.SEA_LEVEL - SeaClearance;
        if (skimsSea || distance(position(), home()) >= ChaseRadius) FETCH_HERO = false;
    } else {
        weaveToward(home());
        const Point gap = home() - position();
        // The velocity is at most about 1.41 long, so a step cannot jump over this box, which is 4
        // wide. Entering Sleeping then puts the bat exactly on its home.
        if (std::abs(gap.x) <= HomeTolerance && std::abs(gap.y) <= HomeTolerance) {
            stateMachine.performAction(EnemyAction::End);
        }
    }
    if (xVel * sign(DIRECTION) < 0) stateMachine.performAction(EnemyAction::Turn);
    leaveTrail();
}

bool BatEnemy::hearsHero() const {
    const Point cat = level.hero().centre();
    return distance(position(), cat) <= HearingRadius && cat.y > yPos + DeafDepth;
}

void BatEnemy::shake() {
    if (isInsideScreen()) wakeUp();
}

void BatEnemy::wakeUp() {
    // Set in whatever state the bat is, so a shake also turns a bat that is flying home back to
    // the chase.
    FETCH_HERO = true;
    stateMachine.performAction(WakeUp);
}

// Adds to the unit heading a sideways part that swings between -1 and 1. Heading right as (1, 0)
// with a swerve of 0.5 gives the velocity (1, 0.5), so the pull toward the goal stays whole while
// the path snakes.
void BatEnemy::weaveToward(Point goal) {
    const Point heading = unitVector(position(), goal);
    advancePhase(swayPhase, WeaveSpeed);
    const double swerve = std::sin(swayPhase);
    xVel = heading.x - heading.y * swerve;
    yVel = heading.y + heading.x * swerve;
}

void BatEnemy::leaveTrail() {
    if (distance(lastTrailPoint, position()) < TrailSpacing) return;
    lastTrailPoint = position();
    level.particlesManager->pushBackParticle(WhitePointParticleSprite, {.at = position()});
}

void BatEnemy::updateScreenPosition(const ScreenCamera& camera) {
    Enemy::updateScreenPosition(camera);
    const std::optional<Point> offset = eyesOffset();
    bat_eyes.visible = offset.has_value();
    if (offset) bat_eyes.setPosition(sprite->position() + *offset);
}

std::optional<Point> BatEnemy::eyesOffset() const {
    const int picture = shownClip().currentFrame() + 1;
    // Counted from 1, the even pictures show the eyes and the odd ones hide them, so they flicker
    // as it wakes.
    if (isIn(WakingUp) && picture % 2 == 0) return Point{-4, -3};
    if (isIn(Flying)) return Point{DIRECTION == LEFT ? -6.0 : -2.0, picture <= 2 ? 1.0 : -1.0};
    if (isIn(Turning)) return Point{-4, 0};
    return std::nullopt;
}

void BatEnemy::sleepingAnimation() {
    sprite->play(BatClip::Sleep);
    stop();
    xPos = originalXPos;
    yPos = originalYPos;
}

void BatEnemy::flyingAnimation() {
    sprite->play(BatClip::Fly);
    // Measures the first gap from here, so a puff comes only after 24 pixels of flight, and a turn
    // starts the count afresh.
    lastTrailPoint = position();
}

void BatEnemy::hitAnimation() {
    sprite->play(BatClip::Hurt);
}
