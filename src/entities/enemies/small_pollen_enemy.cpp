/*
 * Drives a pollen ball that either sleeps under gravity or floats between two heights, together
 * with the separate leaf sprite above it. `update` runs the state step first, as that sets the
 * leaf's speed and the body's velocity, then turns the leaf, moves and checks tiles. The entry
 * handlers set the hit box and leaf for each state, so a state must be entered through the state
 * machine. While it is knocked out, blinking sheds pollen grains.
 */
#include "entities/enemies/small_pollen_enemy.hpp"

#include <algorithm>
#include <cmath>

#include "entities/hero.hpp"
#include "entities/particles/particles_manager.hpp"
#include "levels/cameras/screen_camera.hpp"
#include "levels/level.hpp"
#include "sprites/enemies/small_pollen_sprite.hpp"

namespace {

constexpr State Asleep{"IS_SLEEPING_STATE"};
constexpr State Afloat{"IS_FLOATING_STATE"};

constexpr Rect SleeperBox{0, 3, 16, 10};
/// Its feet dangle.
constexpr Rect FloaterBox{0, 3, 16, 13};

constexpr double Gravity = 0.2;
constexpr double Lift = 0.01;
constexpr double DriftSpeed = 0.5;
constexpr double SwayStep = 0.04;
constexpr double SwayWidth = 6;

/// The picture after those of the spin is the leaf at rest.
constexpr int SpinPictures = 5;
constexpr double SlowestSpin = 0.1;
constexpr double FastestSpin = 0.5;
constexpr double SpinGain = 0.25;
constexpr double SpinFriction = 0.98;
/// The leaf blows air while the vertical velocity is between these.
constexpr double PuffsFrom = -0.25;
constexpr double PuffsUpTo = 0.4;
constexpr double PuffCost = 3;
constexpr Point PuffSpot{8, -4};

constexpr Point GrainCentre{7, 6};
constexpr double GrainRadius = 4;
constexpr double GrainSpeed = 1.25;

}  // namespace

SmallPollenEnemy::SmallPollenEnemy(Level& level, const EnemyRecord& record)
    : Enemy(level, record), leafSprite(SmallPollenLeafSprite, *Utils.world) {
    WIDTH = 16;
    HEIGHT = 10;
    aabbPhysics = SleeperBox;
    wear(SmallPollenEnemySprite);

    knockOutFrom({Asleep, Afloat});
    onEnter(Asleep, &SmallPollenEnemy::sleepingAnimation);
    onEnter(Afloat, &SmallPollenEnemy::floatAnimation);
    enterFirstState();
}

void SmallPollenEnemy::reset() {
    Enemy::reset();
    enterFirstState();
}

// Called by the constructor and by every reset. The handlers must be registered beforehand, as
// `aabb` gets its value there.
void SmallPollenEnemy::enterFirstState() {
    stateMachine.setState(ai_index == 0 ? Asleep : Afloat);
}

void SmallPollenEnemy::update() {
    Enemy::update();
    updateState();
    leaf_frame += leaf_speed;
    // Wraps only above 5, so 5.05 becomes 0.05, while a resting leaf at exactly 5 stays put.
    if (leaf_frame > SpinPictures) leaf_frame -= SpinPictures;
    integratePosition();
    collideWithTiles();
}

void SmallPollenEnemy::updateState() {
    if (isIn(Asleep)) return updateSleep();
    if (isIn(Afloat)) return updateFloat();
    if (isIn(EnemyState::Hit) && updateKnockOut() && !sprite->visible) pollenParticle();
}

void SmallPollenEnemy::updateSleep() {
    if (GameClip& breath = shownClip(); breath.isComplete()) {
        // The first picture lasts 1, 1.5 or 2 seconds, drawn anew for each breath.
        breath.setFrameDuration(0, 1 + 0.5 * randomInt(3));
        breath.playFrom(1);
    }
    yVel += Gravity;

    // After a mark the counter runs through 0 to 120, so the next is due on the 122nd call.
    if (!snore.update()) return;
    const bool backIsLeft = DIRECTION == RIGHT;
    level.topParticlesManager->pushParticle(ZSleepParticleSprite,
                                            {.at = {backIsLeft ? xPos : xPos + WIDTH, yPos}, .driftsLeft = backIsLeft});
}

void SmallPollenEnemy::updateFloat() {
    // The direction flips at a path end but the speed changes by only 0.01 a frame. From 0.5 it
    // takes 50 frames to stop, drifting some 12 pixels beyond the end.
    yVel = std::clamp(yVel + (go_up ? -Lift : Lift), -DriftSpeed, DriftSpeed);
    if (yPos <= path_start_y) {
        go_up = false;
    } else if (yPos >= path_end_y) {
        go_up = true;
    }
    swayPhase += SwayStep;
    // Written straight from the wave around the starting place, so sideways velocity plays no part
    // in the sway.
    xPos = originalXPos + SwayWidth * std::sin(swayPhase);

    if (!go_up && yVel > -DriftSpeed) whirlLeaf();
    leaf_speed = std::clamp(leaf_speed * SpinFriction, SlowestSpin, FastestSpin);
}

/// The leaf works hardest at the top of the path, where the pollen all but hangs still.
void SmallPollenEnemy::whirlLeaf() {
    // The gain is 0.125 when the ball hangs still and falls to nothing at full drift speed.
    leaf_speed += (DriftSpeed - std::abs(yVel)) * SpinGain;
    if (yVel <= PuffsFrom || yVel > PuffsUpTo) return;

    puffCharge += leaf_speed / 2;
    if (puffCharge <= 0) return;
    // Starting from -3, a leaf speed of 0.5 adds 0.25 a frame, so the next puff comes on the 13th
    // frame.
    puffCharge = -PuffCost;
    level.particlesManager->airParticles(position() + PuffSpot);
}

void SmallPollenEnemy::pollenParticle() {
    const Direction awayFromCat = level.hero().centre().x < centre().x ? RIGHT : LEFT;
    const double angle = randomAngle();
    level.particlesManager->pushParticle(
        PollenParticleSprite,
        {.at = position() + GrainCentre + Point{std::sin(angle), std::cos(angle)} * GrainRadius,
         .velocity = {sign(awayFromCat) * GrainSpeed * randomBetween(1, 1.5), -1.0 - randomInt(2)},
         .picture = 1 + randomInt(2),
         .bobSpeed = randomBetween(0.01, 0.03),
         .bobHeight = randomBetween(4, 8)});
}

void SmallPollenEnemy::updateScreenPosition(const ScreenCamera& camera) {
    Enemy::updateScreenPosition(camera);
    const Point stalk = position() + leafShift();
    leafSprite.setPosition(camera.toScreen(stalk.x, stalk.y));
    leafSprite.gfxHandleClip().showFrame(truncToInt(leaf_frame) + 1);
    // The leaf is a sprite of its own and must be hidden along with the body for the two to blink
    // together.
    leafSprite.visible = sprite->visible;
}

// The leaf sits one pixel higher during one picture of the sleep clip, so it lifts with the
// breath.
Point SmallPollenEnemy::leafShift() const {
    const bool isBreathingIn = sprite->isSelected(SmallPollenClip::Sleep) && shownClip().currentFrame() == 1;
    return Point(DIRECTION == RIGHT ? 9 : 8, isBreathingIn ? 3 : 4);
}

void SmallPollenEnemy::sleepingAnimation() {
    sprite->play(SmallPollenClip::Sleep);
    aabb = SleeperBox;
    leaf_speed = 0;
    // Selects the resting picture, which holds because the speed is 0.
    leaf_frame = SpinPictures;
}

void SmallPollenEnemy::floatAnimation() {
    sprite->play(SmallPollenClip::Float);
    aabb = FloaterBox;
    // With no debt to work off, the first whirl inside the velocity window puffs at once.
    puffCharge = 0;
}

void SmallPollenEnemy::hitAnimation() {
    sprite->hold(SmallPollenClip::Hit, cameFrom(Asleep) ? 1 : 2);
    // The knock-out step never raises this again, so the leaf stays frozen.
    leaf_speed = 0;
}
