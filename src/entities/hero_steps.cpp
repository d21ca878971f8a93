// What each state adds to the cat's frame, just before it moves.

#include <algorithm>
#include <cmath>

#include "entities/hero.hpp"
#include "entities/hero_tuning.hpp"
#include "entities/particles/particles_manager.hpp"
#include "game_utils/random.hpp"
#include "levels/level.hpp"
#include "levels/level_data.hpp"
#include "sound_system.hpp"
#include "utils.hpp"

using namespace HeroState;
using namespace HeroTuning;

namespace {

constexpr int ShortestIdleSeconds = 2;
constexpr int LongestIdleSeconds = 5;

// The legs, in pictures per frame. They scrabble faster while the paws slip.
constexpr double LegSpeed = 16.0 / FramesPerSecond;
// Added in proportion to the missing grip: with a ground_friction of 1 nothing, with 0.9 a tenth
// of this, 0.04 pictures per frame.
constexpr double WalkScrabble = 0.4;
constexpr double RunScrabble = 0.2;
constexpr double DriftLegGain = 1.02;
constexpr double MaxDriftLegSpeed = 0.6;
constexpr int WalkPictures = 5;
constexpr int RunPictures = 3;

constexpr int SmokeWait = 4;
constexpr int RunSmokeWait = 2;
constexpr int RunSmokeSpread = 5;
constexpr double SlideSmokeSpread = 3;
/// A walk raises dust only as it gets going.
constexpr int DustyWalkFrames = 30;

constexpr double CreepingSpeed = 0.25;
constexpr double SlowestJumpSpeed = 1.5;
/// The brake bites harder with every frame.
constexpr double BrakeBite = 0.99;

constexpr double DriftDrag = 0.89;
constexpr double SpentDriftSpeed = 0.1;
constexpr int SpentDriftFrames = 22;

constexpr int KnockBackFrames = 62;
constexpr int VictoryFrames = 60;

}  // namespace

// Runs at most one step: the first match returns, so a state entered by a step's own action gets
// its step only in the next call. Falling, HeadPound and Floating match nothing here and wait for
// actions given elsewhere.
void Hero::updateState() {
    if (isIn(Standing, StandingWater, StandingHole)) return idle(ShortestIdleSeconds, LongestIdleSeconds);
    if (isIn(Walking)) return updateWalking();
    if (isIn(Running)) return updateRunning();
    if (isIn(Braking)) return updateBraking();
    if (isIn(Turning, TurningWalking)) return updateTurning();
    if (isIn(Jumping, Hopping, WallJumping, JumpingWater)) return updateRising();
    if (isIn(FallingRunning)) return updateFallingRunning();
    if (isIn(Climbing)) return updateClimbing();
    if (isIn(Drifting)) return updateDrifting();
    if (isIn(Sliding)) return updateSliding();
    if (isIn(Stun)) return updateKnockBack();
    if (isIn(StunWater)) return updateKnockBackInWater();
    if (isIn(LevelStart)) return updateStartPose();
    if (isIn(LevelComplete)) return updateVictory();
}

void Hero::updateWalking() {
    // The order of the tests matters. Creeping frames do not use up the dusty ones, and the smoke
    // counter stands still once those are spent. With 29 dusty frames and a puff on every sixth, a
    // walk raises at most four.
    if (std::abs(xVel) > CreepingSpeed && ++stateFrames < DustyWalkFrames && isSmokeDue(SmokeWait)) {
        level.particlesManager->groundSmokeParticles(*this);
    }
    const double step = LegSpeed + (1 - grip.ground_friction) * WalkScrabble;
    advanceLegs(IS_IN_MUD ? step / 2 : step, WalkPictures);
}

void Hero::updateRunning() {
    if (isSmokeDue(RunSmokeWait)) {
        level.particlesManager->groundSmokeParticles(*this);
        // Overrides the zero that isSmokeDue() has just set, to space the puffs unevenly. From 0
        // the next puff comes on the 4th call, from -3 on the 7th.
        smokeCounter = -randomInt(RunSmokeSpread);
    }
    advanceLegs(LegSpeed + (1 - grip.ground_friction) * RunScrabble, RunPictures);
}

void Hero::updateBraking() {
    SoundSystem::PlaySound("cat_brake");
    if (isSmokeDue(SmokeWait)) level.particlesManager->groundSmokeParticles(*this);
    // The bites compound: ten frames of them leave about 0.90 of the friction, and so the speed
    // falls ever faster.
    x_friction *= BrakeBite;
    // Coming almost to rest goes before letting go: the cat then turns round and stands. If the
    // key is released while it is still fast, it walks on the way it was facing.
    if (std::abs(xVel) < CreepingSpeed) {
        changeDirection();
        stateMachine.performAction(HeroAction::End);
    } else if (!isAnySideHeld()) {
        stateMachine.performAction(HeroAction::KeyRelease);
    }
}

// Only slows the cat until the clip is through, and flips it then. End leads to Standing from
// Turning, but back to Walking from TurningWalking.
void Hero::updateTurning() {
    xVel *= TurnFriction;
    if (!shownClip().isComplete()) return;
    changeDirection();
    stateMachine.performAction(HeroAction::End);
}

void Hero::updateRising() {
    // Y grows downwards, so a positive speed means that the top of the jump is past. At exactly 0
    // the cat still counts as rising.
    if (yVel > 0) stateMachine.performAction(HeroAction::PositiveYVel);
}

void Hero::updateFallingRunning() {
    // Below this speed the cat drops to plain Falling, and so lands in Standing instead of
    // Running.
    if (std::abs(xVel) < SlowestJumpSpeed) stateMachine.performAction(HeroAction::ZeroXVel);
}

void Hero::updateClimbing() {
    // The first reason that holds wins: a free edge to hop onto, then the height limit, counted in
    // tiles from climb_y_t, then a released key.
    if (isTimeToHop()) {
        stateMachine.performAction(HeroAction::Hop);
    } else if (std::abs(climb_y_t - getTileY(0)) >= traits.climb_max_value) {
        stateMachine.performAction(HeroAction::End);
    } else if (!isAnySideHeld()) {
        stateMachine.performAction(HeroAction::KeyRelease);
    }
    // Caps the upward speed, which is negative. It also applies in the frame that gives Hop, and
    // HopSpeed is the same 2, so a faster hop would need this line changed too.
    yVel = std::max(yVel, -MaxClimbSpeed);
    xVel = 0;
}

void Hero::updateDrifting() {
    frame_speed = std::min(frame_speed * DriftLegGain, MaxDriftLegSpeed);
    advanceLegs(frame_speed, WalkPictures);
    yVel *= DriftDrag;
    // Frames count only once the rise is nearly spent, and the slide begins on the 22nd of them.
    // From a speed of -2 the drag alone takes 26 frames to get there.
    if (yVel >= -SpentDriftSpeed && ++stateFrames >= SpentDriftFrames) {
        stateMachine.performAction(HeroAction::PositiveYVel);
    }
    // The action above may already have led to Sliding, which has no KeyRelease rule. From
    // Drifting both actions lead to the same state.
    if (!isAnySideHeld()) stateMachine.performAction(HeroAction::KeyRelease);
    xVel = 0;
}

void Hero::updateSliding() {
    // Entry sets stateFrames to 0, so the cat hangs still for exactly ClingFrames frames, 20,
    // before gravity may pull it down.
    if (stateFrames++ < ClingFrames) {
        yVel = 0;
    } else {
        SoundSystem::PlaySound("cat_brake");
        if (isSmokeDue(SmokeWait)) {
            level.particlesManager->wallSmokeParticles(*this);
            smokeCounter = -SlideSmokeSpread * randomUnit();
        }
    }
    xVel = 0;
    // Looks at the tile beside the cat's middle, on the side it faces. This runs while it clings
    // as well, so a cat without a wall falls at once.
    const TileValue wall = level.levelData->getTileValueAt(getTileX(Size / 2) + sign(DIRECTION), getTileY(Size / 2));
    if (isOpen(wall)) stateMachine.performAction(HeroAction::NoWall);
}

void Hero::updateKnockBack() {
    // An updraft can keep the cat from ever landing.
    if (IS_IN_AIR && ++stateFrames >= KnockBackFrames) stateMachine.performAction(HeroAction::GroundCollision);
}

void Hero::updateKnockBackInWater() {
    // Keeps the cat's top from rising above the sea level, so a blow cannot throw it out of the
    // water.
    yPos = std::max<double>(yPos, Utils.SEA_LEVEL);
    if (++stateFrames >= KnockBackFrames) stateMachine.performAction(HeroAction::End);
}

void Hero::updateStartPose() {
    if (!shownClip().isComplete()) return;
    walkingIn = false;
    level.startTimer();
    level.levelStart();
    stateMachine.performAction(HeroAction::End);
}

void Hero::updateVictory() {
    // Until the cat is on the spot, stateFrames stays at 0, so the victory wait starts on arrival.
    // The test is for equality because the count runs on, and won() must be called only once.
    if (onSpotCentre) {
        if (++stateFrames == VictoryFrames) level.won();
        return;
    }
    const double wayLeft = checkered_spot_center_x - centre().x;
    onSpotCentre = std::abs(wayLeft) <= 1;
    // One pixel per frame, then a snap. From 2.4 pixels away the cat steps to 1.4 and 0.4, and the
    // next call puts it exactly on the centre.
    xPos = onSpotCentre ? checkered_spot_center_x - Size / 2 : xPos + std::copysign(1, wayLeft);
}

void Hero::advanceLegs(double step, int pictures) {
    frame_counter += step;
    // Subtracting keeps the fraction, where a reset to 0 would make the legs stutter: 4.9 plus a
    // step of 0.3 becomes 0.2 with five pictures.
    if (frame_counter > pictures) frame_counter -= pictures;
}

bool Hero::isSmokeDue(int wait) {
    // Gives true on every call number wait + 2: with a wait of 4, the counter values 0 to 4 give
    // false and 5 gives true. Callers must ask once per frame for the wait to mean frames.
    if (smokeCounter++ <= wait) return false;
    smokeCounter = 0;
    return true;
}

bool Hero::isTimeToHop(bool rightAfterClimb) const {
    // There must be room above the cat, and above the wall beside it.
    const int column = getTileX(Size / 2);
    // Counting from the lower edge looks at a lower row than counting from the middle can, so the
    // cat must have climbed further before the wall beside it ends.
    const int rowAbove = getTileY(rightAfterClimb ? Size / 2 : Size) - 1;
    const LevelData& grid = *level.levelData;
    return isOpen(grid.getTileValueAt(column, rowAbove)) &&
           isOpen(grid.getTileValueAt(column + sign(DIRECTION), rowAbove));
}
