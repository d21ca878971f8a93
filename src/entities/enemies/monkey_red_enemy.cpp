/*
 * Floats a sleeping monkey on a ring that follows the sea, and leaves the empty ring afloat once
 * the monkey is knocked off. Height is computed anew each frame from the sea level and a sine
 * wave, while sideways drift builds up in xVel and is slowed by drag. The states choose the
 * picture, the snoring and the extra lift of the empty ring.
 */
#include "entities/enemies/monkey_red_enemy.hpp"

#include <algorithm>
#include <cmath>

#include "entities/particles/particles_manager.hpp"
#include "levels/level.hpp"
#include "sprites/enemies/monkey_sprites.hpp"

namespace {

constexpr State Aboard{"IS_FLOATING_STATE"};
constexpr State Overboard{"IS_MISSING_STATE"};

constexpr int StartPhases = 6;
constexpr double WaveStep = 0.05;
constexpr double WaveHeight = 1.5;
constexpr double HeightAboveSea = 10;
constexpr double SwayPush = 0.02;
constexpr double WaterDrag = 0.95;
constexpr double EmptyRingLift = 1;
constexpr double LiftStep = 0.05;
constexpr Point SnoreSpot{16, -2};

/// The two pictures of the hurt clip.
constexpr int StartledMonkey = 1;
constexpr int EmptyRing = 2;

}  // namespace

MonkeyRedEnemy::MonkeyRedEnemy(Level& level, const EnemyRecord& record) : Enemy(level, record) {
    WIDTH = 16;
    HEIGHT = 10;
    aabb = {0, -3, 16, 16};
    aabbPhysics = {0, 0, 16, 16};
    // A random start keeps several rings from bobbing in step.
    swayPhase = Utils.random.nextMax(StartPhases);
    wear(record.height == 0 ? MonkeyRedEnemySprite : MonkeyBlueEnemySprite);

    knockOutFrom({Aboard});
    // The end of the knock-out leads here, so the ring stays in the level until a reset.
    stateMachine.setRule(EnemyState::Hit, EnemyAction::End, Overboard);
    onEnter(Aboard, &MonkeyRedEnemy::floatingAnimation);
    stateMachine.setState(Aboard);
}

void MonkeyRedEnemy::update() {
    Enemy::update();
    rideWaves();
    updateState();
    xVel *= WaterDrag;
    integratePosition();
    collideWithTiles();
}

void MonkeyRedEnemy::rideWaves() {
    advancePhase(swayPhase, WaveStep);
    // With the lift at 0 the ring moves between 8.5 and 11.5 above sea level, and an empty one,
    // lifted by 1, between 9.5 and 12.5.
    yPos = Utils.SEA_LEVEL - HeightAboveSea + WaveHeight * std::sin(swayPhase) + lighter_y_diff;
    // Only the change since the last frame pushes: a shift of 5 adds 0.1 to the speed, and a still
    // sea adds nothing. That is why oldShift is stored afterwards.
    xVel += SwayPush * (Utils.SEA_X_SHIFT - oldShift);
    oldShift = Utils.SEA_X_SHIFT;
}

void MonkeyRedEnemy::updateState() {
    if (isIn(EnemyState::Hit)) {
        updateKnockOut(isMonkeyShown);
        sprite->hold(FloatMonkeyClip::Hurt, isMonkeyShown ? StartledMonkey : EmptyRing);
    } else if (isIn(Overboard)) {
        // The ring rises by 0.05 a frame, so it takes about 20 frames to reach its full lift of 1.
        lighter_y_diff = std::max(lighter_y_diff - LiftStep, -EmptyRingLift);
    } else if (snore.update()) {
        level.particlesManager->pushParticle(ZSleepParticleSprite, {.at = position() + SnoreSpot});
    }
}

void MonkeyRedEnemy::reset() {
    Enemy::reset();
    stateMachine.setState(Aboard);
}

void MonkeyRedEnemy::checkHeroCollisionDetection(Hero& hero) {
    if (!isIn(Overboard)) Enemy::checkHeroCollisionDetection(hero);
}

bool MonkeyRedEnemy::isTargetable() const {
    return !isIn(Overboard) && Enemy::isTargetable();
}

void MonkeyRedEnemy::floatingAnimation() {
    sprite->hold(FloatMonkeyClip::Float);
    // Undoes what the knock-out left behind, so that a reset shows the monkey again at its old
    // height.
    isMonkeyShown = true;
    lighter_y_diff = 0;
}

void MonkeyRedEnemy::hitAnimation() {
    sprite->hold(FloatMonkeyClip::Hurt, StartledMonkey);
}
