// The part of the cat's frame that all states share: from the held sides to its new place in the grid.

#include <algorithm>
#include <cmath>

#include "entities/hero.hpp"
#include "entities/hero_tuning.hpp"
#include "entities/particles/particles_manager.hpp"
#include "game_utils/achievements_manager.hpp"
#include "levels/cameras/screen_camera.hpp"
#include "levels/level.hpp"
#include "levels/level_data.hpp"
#include "levels/level_physics.hpp"
#include "sound_system.hpp"
#include "utils.hpp"

using namespace HeroState;
using namespace HeroTuning;

namespace {

constexpr int LongestWaterMemory = 100;
constexpr int LongestWalkMemory = 60;
/// Even the shortest tap shows this many frames of walking.
constexpr int ShortestWalkFrames = 12;
constexpr double StandStillSpeed = 0.1;
constexpr double SlowestRunSpeed = 1;

/// Holding the other side too takes this much off a jump's push, every frame.
constexpr double AirBrake = 0.9;
constexpr double UpdraftSteerSpeed = 1;
constexpr double UpdraftAcceleration = 0.2;
constexpr double MudLift = 0.05;
constexpr double SlideRiseDrag = 0.8;
constexpr double WaterDrag = 0.99;
constexpr double MouthHeight = 4;

/// Five minutes in the water, reported in tenths.
constexpr int SwimmerFrames = 18000;
constexpr int SwimmerStepFrames = SwimmerFrames / 10;

// A report is due at each tenth: frame 1800 submits 10 percent, frame 3600 submits 20, and frame
// 18000 submits 100. After that the count goes on in silence.
void recordFrameInWater() {
    const int frames = ++Utils.Slot.gameVariables[GameSlot::VARIABLE_WATER];
    if (frames <= SwimmerFrames && frames % SwimmerStepFrames == 0) {
        AchievementsManager::SubmitAchievement("WATER", 100.0 * frames / SwimmerFrames);
    }
}

}  // namespace

// The order matters. Pushes, gravity and friction change the speed before it is clamped, and the
// state's own step follows the clamp, so what it adds is moved in the same frame. The contact box
// comes after that step, so that it fits the pose the state has just chosen.
void Hero::update() {
    updateTimers();
    if (const std::optional<Direction> side = drivingSide()) {
        drive(*side);
    } else {
        coast();
    }
    if (IS_IN_MUD && isIn(Running, WallJumping)) setState(Walking);
    loosenLock();

    if (isIn(Sliding) && yVel < 0) yVel *= SlideRiseDrag;
    applyGravity();
    if (IS_IN_WATER) updateInWater();
    applyFriction();
    limitSpeed();

    updateState();
    integratePosition();
    updateAABB();
    collideWithTiles();

    if (goldenGlow) goldenGlow->update(*this);
    // Rows count from 0, so in a level 20 rows high the cat dies on reaching row 20. A swimming
    // cat is exempt, as updateInWater() holds it at the bottom of the view.
    if (!IS_IN_WATER && getTileY(0) >= level.levelData->T_HEIGHT) gameOver();
}

void Hero::updateTimers() {
    stunHandler.update();
    int& timeInMedium = IS_IN_WATER ? timeInsideWater : timeOutsideWater;
    timeInMedium = std::min(timeInMedium + 1, LongestWaterMemory);
    walking_counter = std::clamp(walking_counter + (isIn(Walking, WalkingHole) ? 1 : -1), 0, LongestWalkMemory);
    if (same_key_counter > 0) {
        --same_key_counter;
        // The action is offered throughout the window, since the cat may not yet be in a state
        // that accepts it when the second tap comes. A window of 30 gives 30 offers, the last with
        // the counter at 0.
        stateMachine.performAction(HeroAction::SameKey);
    }
}

// A lock outranks the buttons, and left wins when both are held. In water no side drives, because
// swim() moves the cat by single presses.
std::optional<Direction> Hero::drivingSide() const {
    if (IS_IN_WATER) return std::nullopt;
    if (LOCK_SPEED) return LOCK_SPEED;
    if (isHeld(LEFT)) return LEFT;
    if (isHeld(RIGHT)) return RIGHT;
    return std::nullopt;
}

void Hero::drive(Direction side) {
    if (side == DIRECTION) {
        pushForward();
        if (IS_IN_MUD) wadeThroughMud();
        takeGrip();
    } else {
        turnBack();
    }
    // Refreshed while a side drives, so after the release it keeps the moment of letting go, from
    // which pressed() measures the gap of a double tap.
    lastDrive = {side, getTimer()};
}

void Hero::pushForward() {
    if (isIn(Braking, HeadPound, Stun)) return;
    if (isIn(Climbing)) {
        yVel -= ClimbAcceleration;
    } else if (isIn(Sliding)) {
        if (stateFrames >= ClimbRestFrames) stateMachine.performAction(HeroAction::IncreaseVel);
    } else {
        // The action goes before the push, so that a state entered by it has already set its own
        // speed.
        stateMachine.performAction(HeroAction::IncreaseVel);
        if (isInFlight()) {
            grip.ground_friction = 1;
            // The cut is written into speed itself and adds up: three frames leave 0.729 of the
            // push. Letting go does not restore it; that waits until something sets speed anew.
            if (isHeldByPlayer(opposite(DIRECTION))) speed *= AirBrake;
        }
        xVel += sign(DIRECTION) * speed * grip.ground_friction;
    }
}

// With MUD_LEVEL at 200, feet at 206 are too deep and a walking cat is lifted gently, while feet
// at 196 are set straight to 200.
void Hero::wadeThroughMud() {
    if (yPos + Size > Utils.MUD_LEVEL) {
        if (isIn(Walking)) yVel -= MudLift;
    } else if (!isIn(Climbing)) {
        yPos = Utils.MUD_LEVEL - Size;
    }
}

void Hero::takeGrip() {
    const bool slipping = grip.takeHold(isOnSlipperyGround());
    if (slipping && IS_ON_ICE) SoundSystem::PlaySound("ice_slide");
    // On plain ground only a run has to build up.
    if (!isIn(Running) && !isOnSlipperyGround()) grip.ground_friction = 1;
}

void Hero::turnBack() {
    if (isIn(Climbing)) {
        stateMachine.performAction(HeroAction::OppositeKey);
    } else if (IS_IN_AIR) {
        changeDirection();
    } else {
        stateMachine.performAction(HeroAction::OppositeVel);
        grip.restart();
    }
}

// A tap released after 3 frames leaves the cat walking until walking_counter has passed 12,
// however slow it is. On ice, a cat that is not running is reported as stopped at once and slides
// on.
void Hero::coast() {
    const double pace = std::abs(xVel);
    const bool hasSlowed = isIn(Running)
                               ? pace < SlowestRunSpeed
                               : IS_ON_ICE || (pace < StandStillSpeed && walking_counter > ShortestWalkFrames);
    if (hasSlowed) stateMachine.performAction(HeroAction::ZeroXVel);
    grip.relax(isOnSlipperyGround());
}

void Hero::loosenLock() {
    // This runs after drive(), so the lock still counts in the frame that drops it. Hopping is
    // named apart because isInFlight() leaves it out.
    if (!isInFlight() && !isIn(Hopping)) LOCK_SPEED.reset();
    if (IS_IN_AIR && std::abs(xVel) < UpdraftSteerSpeed) {
        LOCK_SPEED.reset();
        speed = UpdraftAcceleration;
        x_friction = UpdraftFriction;
    }
}

void Hero::applyGravity() {
    yVel += LevelPhysics::gravity * (IS_IN_MUD ? MudGravity : gravity_friction);
}

void Hero::updateInWater() {
    recordFrameInWater();
    yVel *= WaterDrag;
    // The test comes before the decrement. With 60 set, the next 61 frames see 60 down to 0, and
    // the one after sees -1 and lets out the bubble.
    if (framesToNextBreath-- < 0) {
        framesToNextBreath = BreathFrames;
        level.topParticlesManager->createBreatheWaterBubble({centre().x, yPos + MouthHeight});
    }

    const double viewBottom = level.camera->getCameraRect().bottom();
    if (yPos + Size > viewBottom) {
        yPos = viewBottom - Size;
        yVel = 0;
    }
}

// In flight, braking or water, friction works even with a side held. On the ground a held side
// suspends it, and MAX_X_VEL bounds the speed instead. HeadPound and Stun are left out so that the
// recoil is not damped, and mud slows the cat on top of the rest.
void Hero::applyFriction() {
    if (isInFlight() || isIn(Braking) || IS_IN_WATER) {
        xVel *= isIn(Braking) && IS_ON_ICE ? IceBrakeFriction : x_friction;
    } else if (!isAnySideHeld() && !isIn(HeadPound, Stun)) {
        xVel *= IS_ON_ICE ? IceFriction : x_friction;
    }
    if (IS_IN_MUD) xVel *= MudFriction;
}

void Hero::limitSpeed() {
    // The limit holds both ways, so in an updraft it bounds falling as well as rising.
    MAX_Y_VEL = IS_IN_AIR ? MaxUpdraftSpeed : MaxFallSpeed;
    xVel = std::clamp(xVel, -MAX_X_VEL, MAX_X_VEL);
    yVel = std::clamp(yVel, -MAX_Y_VEL, MAX_Y_VEL);
}

void Hero::updateAABB() {
    const ContactBoxes& boxes = traits.contactBoxes;
    switch (pose) {
        case Pose::Ground: aabb = boxes.ground; break;
        case Pose::Air: aabb = boxes.air; break;
        // The wall is on the side that the cat faces, so turning round on it swaps the box.
        case Pose::Wall: aabb = DIRECTION == LEFT ? boxes.wallOnLeft : boxes.wallOnRight; break;
    }
}

bool Hero::isInFlight() const {
    return isIn(Jumping, FallingRunning, WallJumping, Falling);
}

bool Hero::isHeld(Direction side) const {
    return side == LEFT ? level.leftPressed : level.rightPressed;
}

bool Hero::isHeldByPlayer(Direction side) const {
    // With touch, a side that a script presses in the middle of a frame was not there in the last input pass.
    return isHeld(side) && (Utils.IS_ON_WINDOWS || (side == LEFT ? level.wasLastLeft : level.wasLastRight));
}
