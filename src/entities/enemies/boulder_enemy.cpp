/*
 * Runs the creature as a state machine: Rules fixes which moves are possible, the update methods
 * raise actions from position, elapsed frames or a finished clip, and the entry handlers set the
 * clip and the speed. A descent alternates between Impact and Rolling, where landing on a tile
 * ends each hop and passing the path's end breaks the cycle. Each frame settles the state first,
 * then the velocity, and only then moves and collides.
 */
#include "entities/enemies/boulder_enemy.hpp"

#include <algorithm>

#include "entities/particles/particles_manager.hpp"
#include "levels/cameras/screen_camera.hpp"
#include "levels/level.hpp"
#include "sound_system.hpp"
#include "sprites/enemies/boulder_sprite.hpp"

using namespace EnemyState;

namespace {

constexpr State TransformStart{"IS_TRANSFORM_START_STATE"};
constexpr State Sliding{"IS_SLIDING_STATE"};
constexpr State Impact{"IS_IMPACT_STATE"};
constexpr State Rolling{"IS_ROLLING_STATE"};
constexpr State TransformEnd{"IS_TRANSFORM_END_STATE"};
constexpr Action OnTop{"ON_TOP_ACTION"};
constexpr Action Ground{"GROUND_ACTION"};
constexpr Action Uncurl{"TRANSFORM_ACTION"};

// Impact has two ways out, and updateImpact picks one. TransformEnd leads back to Walking at the
// lower end of the path, where the next turn sends it uphill again.
constexpr StateMachine::Rule Rules[] = {
    {Standing, EnemyAction::Walk, Walking},
    {Walking, EnemyAction::Turn, Turning},
    {Turning, EnemyAction::End, Walking},
    // The way down.
    {Walking, OnTop, TransformStart},
    {TransformStart, EnemyAction::End, Sliding},
    {Sliding, EnemyAction::End, Impact},
    {Impact, EnemyAction::End, Rolling},
    {Rolling, Ground, Impact},
    {Impact, Uncurl, TransformEnd},
    {TransformEnd, EnemyAction::End, Walking},
};

constexpr int StandFrames = 22;
constexpr int ImpactFrames = 4;
constexpr int UncurlFrames = 42;
constexpr double WalkSpeed = 1;
constexpr double RollSpeed = 0.5;
constexpr double OvershootFriction = 0.985;
constexpr int HighestHop = 3;
/// A turn within this distance of the path's start is a turn at its left end.
constexpr double LeftEndLength = 32;
/// The slide becomes a roll once the ground has dropped this far.
constexpr double SlideDrop = 2;
constexpr double LandingShake = 2;
constexpr double UncurlShake = 4;
constexpr double DustInset = 4;
constexpr double EarshotMargin = 8;

/// It is tougher when the cat comes by again.
constexpr double EnergyAfterReset = 2;

}  // namespace

BoulderEnemy::BoulderEnemy(Level& level, const EnemyRecord& record) : Enemy(level, record) {
    WIDTH = 24;
    HEIGHT = 23;
    aabb = aabbPhysics = {1, 0, 22, 23};
    wear(BoulderEnemySprite);

    stateMachine.setRules(Rules);
    knockOutFrom({Standing, Walking, Turning, TransformEnd});
    playOnEnter(Standing, BoulderClip::Stand);
    playOnEnter(Walking, BoulderClip::Walk);
    onEnter(Turning, &BoulderEnemy::turnAnimation);
    onEnter(TransformStart, &BoulderEnemy::transformStartAnimation);
    onEnter(Sliding, &BoulderEnemy::slidingAnimation);
    onEnter(Impact, &BoulderEnemy::impactAnimation);
    onEnter(Rolling, &BoulderEnemy::rollingAnimation);
    onEnter(TransformEnd, &BoulderEnemy::transformEndAnimation);
    stateMachine.setState(Standing);
}

void BoulderEnemy::update() {
    Enemy::update();
    // The state in which a frame begins decides how far the boulder falls in it.
    const double pull = gravity();
    updateState();
    // The hop shows why the pull is read before the state changes: a frame that goes from Impact
    // to Rolling sets yVel to -1 and adds 0, while a later reading would add 0.1 and weaken the
    // launch.
    yVel += pull;
    integratePosition();
    collideWithTiles();
}

double BoulderEnemy::gravity() const {
    if (isIn(TransformStart, Impact)) return 0;
    if (isIn(Rolling)) return 0.1;
    return isIn(Hit) ? 0.2 : 0.5;
}

void BoulderEnemy::updateState() {
    if (isIn(Standing)) return performAfter(StandFrames, EnemyAction::Walk);
    if (isIn(Walking)) return updateWalking();
    if (isIn(Turning)) return updateTurning();
    if (isIn(TransformStart)) return performAfterClip();
    if (isIn(Sliding)) return updateSliding();
    if (isIn(Impact)) return updateImpact();
    if (isIn(TransformEnd)) return performAfter(UncurlFrames);
    if (isIn(Rolling) && DIRECTION == LEFT && hasRolledOut()) xVel *= OvershootFriction;
    if (isIn(Hit)) updateKnockOut();
}

void BoulderEnemy::updateWalking() {
    // The speed is set before the turn is raised, so that the zero from turnAnimation is what
    // stays.
    xVel = sign(DIRECTION) * WalkSpeed;
    const bool isPastEnd = DIRECTION == LEFT ? xPos < path_start_x : xPos + WIDTH > path_end_x;
    if (isPastEnd) stateMachine.performAction(EnemyAction::Turn);
}

void BoulderEnemy::updateTurning() {
    turnAfterClip();
    // With a path start of 100 the dividing line is 132. A boulder placed facing right that turns
    // at 250 gets 118 and is on top; turning at 99 it gets -33 and is not. Placed facing left, the
    // signs swap, and the left end is the top.
    const bool isOnTop = (xPos - (path_start_x + LeftEndLength)) * sign(ORIGINAL_DIRECTION) >= 0;
    // Only Walking has a row for this action, so it takes effect once turnAfterClip has finished
    // the turn and the boulder faces downhill.
    if (isOnTop) stateMachine.performAction(OnTop);
}

void BoulderEnemy::updateSliding() {
    if (yPos >= slide_y_pos + SlideDrop) stateMachine.performAction(EnemyAction::End);
    xVel = sign(DIRECTION) * RollSpeed;
}

void BoulderEnemy::updateImpact() {
    // Tested before the frame count, because the End action would start another hop.
    if (hasRolledOut()) return stateMachine.performAction(Uncurl);
    performAfter(ImpactFrames);
}

bool BoulderEnemy::hasRolledOut() const {
    // Rolling right compares the left edge, unlike updateWalking, so it rolls a full width further
    // than it walks: with a path end of 300 it turns back on foot beyond 276 but rolls to 300.
    return DIRECTION == LEFT ? xPos <= path_start_x : xPos >= path_end_x;
}

void BoulderEnemy::groundCollision() {
    if (!isIn(Rolling)) return;
    if (isInsideScreen()) SoundSystem::PlaySound("ground_stomp");
    level.particlesManager->createDust({xPos + DustInset, yPos + HEIGHT}, LEFT);
    level.particlesManager->createDust({xPos + WIDTH - DustInset, yPos + HEIGHT}, RIGHT);
    stateMachine.performAction(Ground);
}

void BoulderEnemy::reset() {
    Enemy::reset();
    energy = EnergyAfterReset;
    stateMachine.setState(Standing);
}

void BoulderEnemy::bulletImpact(const Bullet& bullet) {
    if (isUncurled()) Enemy::bulletImpact(bullet);
}

bool BoulderEnemy::isUncurled() const {
    // Keep this equal to the list given to knockOutFrom, so that a state in which bullets count
    // can also lead to a knock-out.
    return isIn(Standing, Walking, Turning, TransformEnd);
}

bool BoulderEnemy::isInsideScreen() const {
    return isWithinView(EarshotMargin);
}

void BoulderEnemy::thud(double power) {
    stop();
    // Impact and TransformEnd are both timed by performAfter, so their count has to start from
    // zero here.
    stateFrames = 0;
    if (isInsideScreen()) level.camera->shake(power);
}

void BoulderEnemy::turnAnimation() {
    sprite->play(BoulderClip::Turn);
    xVel = 0;
}

void BoulderEnemy::transformStartAnimation() {
    sprite->play(BoulderClip::CurlUp);
    stop();
}

void BoulderEnemy::slidingAnimation() {
    sprite->play(BoulderClip::Roll);
    bounce_amount = 0;
    yVel = 0;
    slide_y_pos = yPos;
}

void BoulderEnemy::impactAnimation() {
    thud(LandingShake);
}

void BoulderEnemy::rollingAnimation() {
    xVel = sign(DIRECTION) * RollSpeed;
    // The launch speeds of one descent are 1, 2, 3 and then 3 for each further hop.
    yVel = -std::min(++bounce_amount, HighestHop);
}

void BoulderEnemy::transformEndAnimation() {
    sprite->play(BoulderClip::Uncurl);
    thud(UncurlShake);
}

void BoulderEnemy::hitAnimation() {
    sprite->play(BoulderClip::Hurt);
}
