/*
 * Drives a boss that circles its arena until it overlaps a gate tile or is hit. The state machine
 * says what the body is doing, patrol which part of the loop it is on, and IS_CLOCKWISE which way
 * round; comparing DIRECTION with gantryWay() then decides the next step. update() runs the
 * state's method, moves the body and resolves tiles, and the collision callbacks send further
 * actions. The entrance is played by outside calls, and release() sets the patrol going.
 */
#include "entities/enemies/bosses/giant_skull_enemy.hpp"

#include <cmath>

#include "entities/hero.hpp"
#include "entities/particles/particles_manager.hpp"
#include "levels/cameras/screen_camera.hpp"
#include "levels/collisions/collisions_manager.hpp"
#include "levels/collisions/gates/lever_collision.hpp"
#include "levels/level.hpp"
#include "sprites/enemies/giant_skull_sprite.hpp"

using namespace EnemyState;
using namespace EnemyAction;

namespace {

constexpr State Posing{"IS_CUTSCENE_STATE"};
constexpr State Crouching{"IS_READY_TO_JUMP_STATE"};
constexpr Action Stop{"STOP_ACTION"};

constexpr int Size = 32;
constexpr double Gravity = 0.1;
constexpr double Friction = 0.8;
constexpr double RiseSpeed = 2;
constexpr double DriftSpeed = 1.5;
constexpr double HopSpeed = 4;
constexpr Point EntranceLeap{-0.8, -2};
constexpr double TakeOffShake = 3;

constexpr int LookFrames = 10;
constexpr int CrouchFrames = 12;
constexpr int LandingFrames = 31;

// These heights are compared with yPos, the top of the box, and y grows downwards: a yPos over 736
// means the floor, 704 or less the gantry, and at 696 a jump turns sideways.
constexpr double FloorBelow = GiantSkullEnemy::Arena.y + 80;
constexpr double GantryAbove = GiantSkullEnemy::Arena.y + 48;
constexpr double TopOfRise = GiantSkullEnemy::Arena.y + 40;
/// From the middle of the arena to where it stops at either end.
constexpr double HalfFloorWalk = 88;

}  // namespace

GiantSkullEnemy::GiantSkullEnemy(Level& level, double x, double y, Direction direction)
    : BossEnemy(level, x, y, direction), gravity(Gravity) {
    WIDTH = HEIGHT = Size;
    aabb = aabbPhysics = {3, 4, 26, 28};
    speed = 0.8;
    energy = 20;
    wear(GiantSkullEnemySprite);
    // The levers must be registered before the boss is made. With no big lever among them,
    // pushLever() does nothing.
    for (LeverCollision* candidate : level.collisionsManager->collisions.all<LeverCollision>()) {
        if (candidate->kind == LeverKind::Big) lever = candidate;
    }

    stateMachine.setRules({
        // Along the floor and the gantry.
        {Standing, Walk, Walking},
        {Walking, Stop, Standing},
        {Standing, Turn, Turning},
        {Walking, Turn, Turning},
        {Turning, End, Standing},
        // From one to the other.
        {Standing, Jump, Crouching},
        {Crouching, End, Jumping},
        {Jumping, End, Landing},
        {Walking, Fall, Falling},
        {Falling, Landed, Landing},
        {Landing, End, Walking},
    });
    onEnter(Posing, &GiantSkullEnemy::cutsceneAnimation);
    onEnter(Standing, &GiantSkullEnemy::standingAnimation);
    onEnter(Walking, &GiantSkullEnemy::walkingAnimation);
    onEnter(Turning, &GiantSkullEnemy::turningAnimation);
    onEnter(Crouching, &GiantSkullEnemy::readyToJumpAnimation);
    onEnter(Jumping, &GiantSkullEnemy::jumpingAnimation);
    onEnter(Falling, &GiantSkullEnemy::fallingAnimation);
    onEnter(Landing, &GiantSkullEnemy::impactAnimation);
    knockOutFrom({Posing, Standing, Walking, Turning, Crouching, Jumping, Falling, Landing});
    stateMachine.setState(Standing);
}

void GiantSkullEnemy::update() {
    Enemy::update();
    if (isInGate()) stateMachine.performAction(EnemyAction::Hit);

    if (isIn(Standing)) {
        updateStanding();
    } else if (isIn(Walking)) {
        updateWalking();
    } else if (isIn(Turning)) {
        updateTurning();
    } else if (isIn(Crouching)) {
        performAfter(CrouchFrames);
    } else if (isIn(Jumping)) {
        updateJumping();
    } else if (isIn(Landing)) {
        updateLanding();
    } else if (isIn(EnemyState::Hit)) {
        updateKnockOut();
        return;
    }

    yVel += gravity;
    // Walking sets 0.8 and the drift of a jump 1.5 anew each frame, so with a friction of 0.8 they
    // cover 0.64 and 1.2 pixels.
    xVel *= x_friction;
    integratePosition();
    collideWithTiles();
}

void GiantSkullEnemy::updateStanding() {
    ++stateFrames;
    if (patrol == Patrol::Waiting) return;

    // AfterJump lasts until a turn on the floor has it facing away from gantryWay(). A turn on the
    // gantry flips both, so the patrol stays AfterJump.
    if (patrol == Patrol::AfterJump) {
        stateMachine.performAction(Walk);
        if (DIRECTION != gantryWay()) patrol = Patrol::OnFloor;
    } else if (DIRECTION != gantryWay()) {
        stateMachine.performAction(Turn);
    } else if (stateFrames == LookFrames) {
        // It stands at the end of the floor, facing back the way it came. A cat ahead at about its
        // own height makes it reverse the circle and walk the floor again; otherwise it jumps for
        // the gantry.
        const bool seesHero = std::abs(level.hero().yPos - yPos) < Size && heroAhead() > 0;
        if (seesHero) IS_CLOCKWISE = !IS_CLOCKWISE;
        stateMachine.performAction(seesHero ? Walk : Jump);
    }
}

void GiantSkullEnemy::updateWalking() {
    xVel = sign(DIRECTION) * speed;
    if (yPos <= FloorBelow) return;

    pushLever();
    if (DIRECTION == gantryWay()) {
        // Facing the gantry's way down here after a jump means that it has dropped off the gantry,
        // so it turns to walk the floor.
        if (patrol == Patrol::AfterJump) stateMachine.performAction(Turn);
    } else if (sign(DIRECTION) * (centre().x - ArenaMiddle) >= HalfFloorWalk) {
        // Placed exactly at the end: with the middle at 1280, the right end gives 1280 + 88 - 16 =
        // 1352 and the left end 1176.
        haltAt(ArenaMiddle + sign(DIRECTION) * HalfFloorWalk - Size / 2);
    }
}

// Pushes only a resting lever whose handle is not yet on the side it is heading for, and only once
// its own centre has crossed the middle.
void GiantSkullEnemy::pushLever() {
    if (!lever || !lever->isResting() || lever->handleSide() == DIRECTION) return;
    const bool hasCrossed = sign(DIRECTION) * (centre().x - ArenaMiddle) > 0;
    if (hasCrossed && lever->getAABB().intersects(getAABB())) lever->push(DIRECTION);
}

void GiantSkullEnemy::updateTurning() {
    // Has to come before turnAfterClip(), which ends the state. A turn on the gantry also reverses
    // the circle, so DIRECTION and gantryWay() go on agreeing.
    if (shownClip().isComplete() && yPos <= GantryAbove) IS_CLOCKWISE = !IS_CLOCKWISE;
    turnAfterClip();
}

void GiantSkullEnemy::updateJumping() {
    if (patrol != Patrol::OnFloor || yPos > TopOfRise) return;
    gravity = Gravity;
    xVel = sign(gantryWay()) * DriftSpeed;
}

void GiantSkullEnemy::updateLanding() {
    if (stateFrames == 0) level.camera->shake();
    performAfter(LandingFrames);
}

bool GiantSkullEnemy::isInGate() const {
    for (const int dx : {8, 24}) {
        for (const int dy : {8, 24}) {
            if (tileAt(dx, dy) == TileValue::Gate) return true;
        }
    }
    return false;
}

void GiantSkullEnemy::hit() {
    if (isIn(EnemyState::Hit, Dead)) return;
    SoundSystem::PlaySound("big_enemy_hurt");
    stateMachine.setState(EnemyState::Hit);
    BULLET_HIT_FLAG = false;
}

void GiantSkullEnemy::checkHeroCollisionDetection(Hero& hero) {
    if (touches(hero)) hurtHero(hero);
}

void GiantSkullEnemy::groundCollision() {
    if (!isIn(Jumping, Falling)) return;
    SoundSystem::PlaySound("ground_stomp");
    // Must precede the action below, after which isIn(Jumping) no longer holds.
    if (isIn(Jumping) && patrol == Patrol::OnFloor) patrol = Patrol::AfterJump;
    stateMachine.performAction(isIn(Jumping) ? End : Landed);
}

void GiantSkullEnemy::ceilCollision() {
    // A jump rises without weight, and would hang under a low roof.
    gravity = Gravity;
}

void GiantSkullEnemy::wallCollision(TileValue) {
    // An empty tile ahead at head height means that the obstacle is low enough to hop; otherwise
    // it turns. Turn has rules only from Standing and Walking, so in the air that action does
    // nothing.
    if (tileAt(Size / 2 + sign(DIRECTION) * TileSize, 0) == TileValue::Empty) {
        yVel = -HopSpeed;
    } else {
        stateMachine.performAction(Turn);
    }
}

void GiantSkullEnemy::noGroundCollision() {
    stateMachine.performAction(Fall);
}

void GiantSkullEnemy::release() {
    BossEnemy::release();
    patrol = Patrol::OnFloor;
    stateMachine.setState(Walking);
}

void GiantSkullEnemy::walkIn() {
    stateMachine.performAction(Walk);
}

void GiantSkullEnemy::haltAt(double x) {
    xPos = x;
    stateMachine.performAction(Stop);
}

// No state changes here, so groundCollision() does not treat the end of this leap as a landing.
// The velocities come after jumpingAnimation(), which clears xVel, and a friction of 1 keeps the
// sideways speed whole until Standing is next entered.
void GiantSkullEnemy::leapIn() {
    jumpingAnimation();
    x_friction = 1;
    xVel = EntranceLeap.x;
    yVel = EntranceLeap.y;
}

void GiantSkullEnemy::pose() {
    stateMachine.setState(Posing);
}

void GiantSkullEnemy::cutsceneAnimation() {
    sprite->play(GiantSkullClip::Stand);
    stateFrames = 0;
    stop();
}

void GiantSkullEnemy::standingAnimation() {
    cutsceneAnimation();
    x_friction = Friction;
}

void GiantSkullEnemy::walkingAnimation() {
    sprite->play(GiantSkullClip::Walk);
    xVel = 0;
}

void GiantSkullEnemy::turningAnimation() {
    sprite->play(GiantSkullClip::Turn);
    xVel = 0;
}

void GiantSkullEnemy::readyToJumpAnimation() {
    sprite->play(GiantSkullClip::Impact);
    stateFrames = 0;
    xVel = 0;
}

// The order matters: fallingAnimation() restores the weight, and only a jump from the floor then
// takes it away, for a straight rise.
void GiantSkullEnemy::jumpingAnimation() {
    fallingAnimation();
    level.camera->shake(TakeOffShake);
    if (patrol != Patrol::OnFloor) return;
    yVel = -RiseSpeed;
    gravity = 0;
}

void GiantSkullEnemy::fallingAnimation() {
    SoundSystem::PlaySound("giant_jump");
    sprite->play(GiantSkullClip::Jump);
    xVel = 0;
    gravity = Gravity;
}

void GiantSkullEnemy::impactAnimation() {
    sprite->hold(GiantSkullClip::Impact);
    stateFrames = 0;
    stop();
    level.particlesManager->createDust({xPos, yPos + Size}, LEFT);
    level.particlesManager->createDust({xPos + Size, yPos + Size}, RIGHT);
}

void GiantSkullEnemy::hitAnimation() {
    announceDefeat("DEFEAT_GIANT_SKULL");
    SoundSystem::PlaySound("giant_skull_defeat");
    level.camera->shake();
    sprite->hold(GiantSkullClip::Hurt);
    // In front of the gate that has caught it.
    Utils.topWorld->addChild(*sprite);
}
