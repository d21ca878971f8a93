/*
 * Cycles a squid through a few walking strides, a swim upwards, a slow sink and a landing. Each
 * state step sets velocity, or in the swim the height itself, and `update` then adds weight, picks
 * the hit box, applies friction and moves. The entry handlers clear the counters and record the
 * starting points that the next steps measure from, so each state relies on being entered through
 * the state machine.
 */
#include "entities/enemies/squid_enemy.hpp"

#include <algorithm>
#include <cmath>

#include "base/easings.hpp"
#include "sprites/enemies/squid_sprite.hpp"

using namespace EnemyState;

namespace {

constexpr State SwimmingUp{"IS_FLYING_STATE"};
constexpr State Grounded{"IS_GROUND_STATE"};

constexpr StateMachine::Rule Rules[] = {
    {Walking, EnemyAction::Jump, SwimmingUp}, {SwimmingUp, EnemyAction::End, Falling},
    {Falling, EnemyAction::Landed, Grounded}, {Grounded, EnemyAction::End, Walking},
    {Grounded, EnemyAction::Turn, Turning},   {Turning, EnemyAction::End, Walking},
};

constexpr Rect SittingBox{1, -1, 14, 13};
constexpr Rect StretchedBox{1, -3, 14, 15};

constexpr double Gravity = 0.2;
constexpr double Drag = 0.8;
constexpr double SinkingDrag = 0.99;
constexpr double SinkingDrift = 8;

/// The picture of the walk, from 0, in which it pushes.
constexpr int PushPicture = 3;
constexpr double StridePush = 0.25;
/// This stride has a hop in it, to warn that the next is the take-off.
constexpr int HopStride = 2;
constexpr double HopSpeed = 1.5;

constexpr double SwimPush = 0.15;
constexpr double RiseHeight = 32;
constexpr double RiseSeconds = 0.5;
constexpr double SwayStep = 0.125;
constexpr double SwayHeight = 8;
constexpr double SwayEnd = 1.5 * Pi;

}  // namespace

SquidEnemy::SquidEnemy(Level& level, const EnemyRecord& record) : Enemy(level, record) {
    WIDTH = 16;
    HEIGHT = 10;
    aabb = SittingBox;
    aabbPhysics = {0, 3, 16, 10};
    wear(SquidEnemySprite);

    stateMachine.setRules(Rules);
    knockOutFrom({Walking, Turning, SwimmingUp, Falling, Grounded});
    onEnter(Walking, &SquidEnemy::walkingAnimation);
    playOnEnter(Turning, SquidClip::Turn);
    onEnter(SwimmingUp, &SquidEnemy::flyingAnimation);
    onEnter(Falling, &SquidEnemy::fallingAnimation);
    onEnter(Grounded, &SquidEnemy::groundAnimation);
    stateMachine.setState(Walking);
}

void SquidEnemy::update() {
    Enemy::update();
    // Restored every frame, because `sink` replaces it for that frame only.
    x_friction = Drag;
    // Taken before the state step, so a change of state affects weight only from the next frame.
    const bool hasWeight = !isIn(SwimmingUp, Grounded);
    updateState();
    if (hasWeight) yVel += Gravity;

    // Chosen after the state step, so the box fits the state just entered.
    aabb = isIn(SwimmingUp, Falling) ? StretchedBox : SittingBox;
    xVel *= x_friction;
    integratePosition();
    collideWithTiles();
}

void SquidEnemy::updateState() {
    if (isIn(Walking)) return stride();
    if (isIn(Turning)) return turnAfterClip();
    if (isIn(SwimmingUp)) return swimUp();
    if (isIn(Falling)) return sink();
    // `Rules` allows a turn only from here, so a squid that walks past its path end turns after
    // its next landing.
    if (isIn(Grounded)) return performAfterClip(isAtPathEnd() ? EnemyAction::Turn : EnemyAction::End);
    if (isIn(Hit)) updateKnockOut();
}

// Pushes on every frame of the push picture but counts a stride only on its first. Stride 1 is
// plain, stride 2 hops, and stride 3 takes off.
void SquidEnemy::stride() {
    const bool wasPushing = isPushing;
    isPushing = shownClip().currentFrame() == PushPicture;
    if (!isPushing) return;

    xVel += sign(DIRECTION) * StridePush;
    if (wasPushing) return;
    if (++strides == HopStride) yVel = -HopSpeed;
    if (strides > HopStride) stateMachine.performAction(EnemyAction::Jump);
}

void SquidEnemy::swimUp() {
    xVel += sign(DIRECTION) * SwimPush;
    // The height is written directly below, so no vertical velocity may add to it.
    yVel = 0;
    switch (swimPhase) {
        case SwimPhase::Rise:
            // Capping the time at exactly 0.5 is what makes the equality test below come true.
            tick = std::min(tick + TIME_PER_FRAME, RiseSeconds);
            yPos = Easings::easeOutSine(tick, start_y, -RiseHeight, RiseSeconds);
            if (tick == RiseSeconds) swimPhase = SwimPhase::Crest;
            break;
        case SwimPhase::Crest:
            // The sway swings around the height actually reached, which tile collisions may have
            // altered.
            start_y = yPos;
            swimPhase = SwimPhase::Sway;
            break;
        case SwimPhase::Sway:
            // The wave first dips 8 pixels, then climbs to 8 above the middle, where it ends after
            // 38 steps.
            swayPhase += SwayStep;
            yPos = start_y + std::sin(swayPhase) * SwayHeight;
            if (swayPhase >= SwayEnd) stateMachine.performAction(EnemyAction::End);
            break;
    }
}

void SquidEnemy::sink() {
    x_friction = SinkingDrag;
    // Sideways drift stops once it is 8 pixels from where the fall began.
    if (std::abs(centre().x - fell_at_x) >= SinkingDrift) xVel = 0;
}

void SquidEnemy::reset() {
    Enemy::reset();
    stateMachine.setState(Walking);
}

// Only `Falling` has a rule for this action, so touching the ground while walking or after the hop
// starts no landing.
void SquidEnemy::groundCollision() {
    stateMachine.performAction(EnemyAction::Landed);
}

void SquidEnemy::walkingAnimation() {
    sprite->play(SquidClip::Walk);
    // Without this, the next walk would take off on its first stride.
    strides = 0;
    isPushing = false;
}

void SquidEnemy::flyingAnimation() {
    sprite->play(SquidClip::Jump);
    swimPhase = SwimPhase::Rise;
    start_y = yPos;
    yVel = tick = swayPhase = 0;
}

// Plays no clip of its own, so the jump clip stays on while it sinks.
void SquidEnemy::fallingAnimation() {
    fell_at_x = centre().x;
}

void SquidEnemy::groundAnimation() {
    sprite->play(SquidClip::Ground);
    stop();
}

void SquidEnemy::hitAnimation() {
    sprite->hold(SquidClip::Hurt);
}
