// How the cat answers to a press, and to the ground, walls, mud and water that it meets.

#include <cmath>

#include "entities/hero.hpp"
#include "entities/hero_tuning.hpp"
#include "entities/particles/particles_manager.hpp"
#include "game_utils/random.hpp"
#include "levels/cameras/screen_camera.hpp"
#include "levels/level.hpp"
#include "sound_system.hpp"
#include "utils.hpp"

using namespace HeroState;
using namespace HeroTuning;

namespace {

/// A double tap is a press this soon after the same side was let go. Any sooner is a bouncing key.
constexpr int ShortestTapGapMs = 50;
constexpr int LongestTapGapMs = 200;
constexpr int RunWindowFrames = 30;

constexpr double StrokeSpeed = 1.75;
/// The harbour town has high quays.
constexpr int HarbourLevel = 13;
constexpr double HarbourStrokeLift = 1.9;
constexpr int SplashFrames = 5;
constexpr double SplashDrag = 0.25;
constexpr double SlowestLeapSpeed = 0.4;
constexpr double LeapShare = 0.85;
/// A cat that leaps out of water is given time to clear the bank before it climbs it, or is stopped by it.
constexpr int BankClimbFrames = 10;
constexpr int BankStopFrames = 30;

/// No wall this close to the side of the level can be climbed, so the cat cannot climb out of it.
constexpr double UnclimbableMargin = 32;
constexpr double SlowestHeadPoundSpeed = 1;
constexpr double MudDepth = 8;

void splashMud(ParticlesManager& particles, Point from, Direction side, double surfaceY) {
    const int picture = roundToInt(2 * randomUnit());
    const double xVel = sign(side) * (0.5 + 0.5 * randomUnit());
    const double yVel = -(1 + 2 * randomUnit());
    particles.pushParticle(MudParticleSprite,
                           {.at = from, .velocity = {xVel, yVel}, .picture = picture, .limit = surfaceY});
}

}  // namespace

void Hero::pressed(Direction side) {
    if (IS_IN_WATER) return swim(side);
    if (side != DIRECTION) stateMachine.performAction(HeroAction::OppositeKey);
    if (!lastDrive || lastDrive->side != side) return;
    const std::int64_t gap = getTimer() - lastDrive->milliseconds;
    if (gap >= ShortestTapGapMs && gap <= LongestTapGapMs * Utils.DOUBLE_TAP_RATIO) same_key_counter = RunWindowFrames;
}

void Hero::swim(Direction side) {
    const bool inMidStroke = isIn(JumpingWater) && !shownClip().isComplete();
    if (timeInsideWater < SplashFrames || isIn(StunWater) || inMidStroke) return;
    DIRECTION = side;
    stateMachine.performAction(HeroAction::Input);
    xVel = sign(side) * StrokeSpeed;
    yVel = Utils.CurrentLevel == HarbourLevel ? -HarbourStrokeLift : -StrokeSpeed;
    SoundSystem::PlaySound("water");
}

void Hero::groundCollision() {
    const bool clinging = isIn(Sliding) && stateFrames < ClingFrames;
    if (!clinging) stateMachine.performAction(HeroAction::GroundCollision);
}

void Hero::noGroundCollision() {
    if (IS_ON_PLATFORM || IS_IN_MUD) return;
    stateMachine.performAction(isIn(Running) && isHeld(DIRECTION) ? HeroAction::Jump : HeroAction::NoGround);
}

void Hero::ceilCollision() {
    stateMachine.performAction(HeroAction::CeilCollision);
    yVel = 0;
}

void Hero::wallCollision(TileValue value) {
    const bool dry = !IS_IN_WATER && timeOutsideWater >= BankStopFrames;
    const bool atLevelSide = std::abs(level.camera->LEFT_MARGIN - centre().x) < UnclimbableMargin ||
                             std::abs(level.camera->RIGHT_MARGIN - centre().x) < UnclimbableMargin;
    if (!atLevelSide) {
        if (dry) LOCK_SPEED.reset();
        meetWall(value);
    }
    if (dry && !isIn(Hopping, HeadPound)) xVel = 0;
}

void Hero::meetWall(TileValue value) {
    if (value == TileValue::SheerWall) return;
    if (isIn(Running)) {
        const bool charging = isHeld(DIRECTION) && xVel * sign(DIRECTION) > SlowestHeadPoundSpeed;
        if (charging) stateMachine.performAction(HeroAction::WallCollision);
    } else if (value != TileValue::Gate && (isIn(Walking) ? isHeld(DIRECTION) : timeOutsideWater > BankClimbFrames)) {
        stateMachine.performAction(HeroAction::Climb);
    }
}

void Hero::setOnPlatform() {
    groundCollision();
    IS_ON_PLATFORM = true;
}

void Hero::setOnMud(double mudSurfaceY) {
    Utils.MUD_LEVEL = truncToInt(mudSurfaceY + MudDepth);
    splashMud(*level.particlesManager, {xPos, yPos + Size}, LEFT, mudSurfaceY);
    splashMud(*level.particlesManager, {xPos + Size, yPos + Size}, RIGHT, mudSurfaceY);
    groundCollision();
    IS_IN_MUD = true;
    stop();
}

void Hero::setInsideWater() {
    if (isOutOfPlay()) return;
    Entity::setInsideWater();
    timeInsideWater = 0;
    SoundSystem::PlaySound("water_splash");
    setState(Floating);
    xVel *= SplashDrag;
    yVel = 0;
    gravity_friction = WaterGravity;
    x_friction = WaterFriction;
    framesToNextBreath = BreathFrames;
}

void Hero::setOutsideWater() {
    if (isOutOfPlay() || isIn(StunWater) || yVel >= -SlowestLeapSpeed) return;
    // The leap is a wall jump, which turns the cat round: turning it first keeps it going the way it swam.
    changeDirection();
    setState(WallJumping);
    yVel *= LeapShare;
    SoundSystem::PlaySound("water_splash");
    Entity::setOutsideWater();
    timeOutsideWater = 0;
}

void Hero::setInsideAir(Trackable& updraft) {
    IS_IN_AIR = true;
    airCollision = &updraft;
}

void Hero::setOutsideAir() {
    IS_IN_AIR = false;
    airCollision = nullptr;
}
