/*
 * Flies one shot after another from a reused slot. The traits of its kind supply the sprite,
 * boxes, gravity, trail and optional rules, while `flight` holds what belongs to a single flight.
 * Each update moves the shot, runs its rule and then meets the tiles; hits on the hero and the
 * enemies are tested in a separate call. The various endings all go through `vanish`, and those
 * that leave something behind spawn it afterwards.
 */
#include "entities/bullets/bullet.hpp"

#include "entities/bullets/bullets_manager.hpp"
#include "entities/enemies/enemies_manager.hpp"
#include "entities/hero.hpp"
#include "entities/particles/particles_manager.hpp"
#include "game_utils/random.hpp"
#include "levels/level.hpp"
#include "utils.hpp"

namespace {

constexpr double ViewMargin = 8;
// Being odd, it leaves a shot that was visible at the start hidden at the last flip.
constexpr int BlinkOutFlips = 7;

constexpr int LingeringPictures = 3;
constexpr double LingeringSeconds = 0.1;

constexpr double BounceLoss = 0.5;
constexpr double BounceDrag = 0.75;
constexpr Point SplitVelocity{1.5, -2};

/// A big snowball has to leave its thrower before it can come back at it.
constexpr int ThrowerSafeFrames = 60;

constexpr double SnowScatter = 6;
constexpr double SnowFriction = 0.98;
constexpr double SparkPercent = 75;

int snowPuffCount() {
    return randomChance(20) ? 6 : 5;
}

}  // namespace

// Gives `traits` a kind from the start, so it is never null, even before `assignNewValues` picks
// the real one.
Bullet::Bullet(Level& level) : Entity(level, 0, 0, LEFT), traits(&traitsOf(BulletKind::Baseball)) {}

void Bullet::assignNewValues(BulletKind kind, Point at, Point velocity, double friction) {
    traits = &traitsOf(kind);
    // The slot may have flown before: this clears its age, bounces and flags, which would
    // otherwise carry over into the new shot.
    flight = {};
    wear(traits->sprite, traits->onTopLayer ? *Utils.topWorld : *Utils.world);
    if (traits->picture > 0) shownClip().showFrame(traits->picture);
    aabb = traits->box;
    aabbPhysics = traits->tileBox;
    xPos = originalXPos = at.x;
    yPos = originalYPos = at.y;
    xVel = velocity.x;
    yVel = velocity.y;
    x_friction = y_friction = friction;
    dead = false;
}

void Bullet::update() {
    // Friction acts before the move and gravity after it, so the pull gained in one frame first
    // shifts the shot in the next.
    xVel *= x_friction;
    yVel *= y_friction;
    integratePosition();
    // With `weightlessFrames` at 3, ages 1 to 3 add no gravity and age 4 is the first that does.
    if (++flight.age > traits->weightlessFrames) yVel += traits->gravity;
    leaveTrail();
    run(traits->fly);
    // The order of the tests matters: the blink advances only while blinking out, and the count is
    // looked at only in a frame that flips, so the end is reached once.
    if (flight.blinkingOut && flight.blink.update(sprite->visible) && flight.blink.flips() == BlinkOutFlips) vanish();
    if (!flight.passesTiles) collideWithTiles();
}

void Bullet::run(Rule rule) {
    // A kind without such a rule has null here, and nothing happens.
    if (rule) (this->*rule)();
}

void Bullet::leaveTrail() {
    const Trail& trail = traits->trail;
    // A null puff means no trail. Where there is one, the period must not be 0, as the age is
    // divided by it; a period of 4 leaves puffs at ages 4, 8, 12.
    if (!trail.puff || flight.age % trail.period != 0) return;
    GameClip& puff = level.particlesManager->pushParticle(*trail.puff, {.at = position()}).clip();
    if (trail.lingers) {
        for (int picture = 0; picture < LingeringPictures; ++picture) puff.setFrameDuration(picture, LingeringSeconds);
    }
    sprite->bringToFront();
}

void Bullet::checkEntitiesCollision() {
    if (dead || flight.harmless || flight.blinkingOut) return;
    // Power decides the side: a shot that has some strikes enemies and never reaches the test
    // against the hero below.
    if (power() > 0) return strikeFirstEnemy();
    if (touches(level.hero())) {
        level.hero().hurt(xPos, yPos, this);
        run(traits->onCat);
    }
    // `dead` is tested again because the hit on the hero or the kind's rule may just have ended
    // the shot.
    if (kind() == BulletKind::BigSnowball && !dead && flight.age > ThrowerSafeFrames) strikeSnowballTargets();
}

void Bullet::strikeFirstEnemy() {
    // The shot is spent even on an enemy that is hidden or does not care.
    for (Enemy& enemy : level.enemiesManager->enemies) {
        if (!touches(enemy)) continue;
        // The enemy is told while the shot is still live, and only then does it vanish. Returning
        // at once spends it on one enemy, even where several overlap.
        enemy.bulletImpact(*this);
        return vanish();
    }
}

void Bullet::strikeSnowballTargets() {
    for (Enemy& enemy : level.enemiesManager->enemies) {
        if (!enemy.isHurtBySnowballs() || !touches(enemy)) continue;
        blowBig();
        enemy.stateMachine.performAction(EnemyAction::Hit);
    }
}

void Bullet::updateScreenPosition(const ScreenCamera& camera) {
    placeSprite(camera);
    sprite->scaleX = -sign(DIRECTION);
    // The whole part of the roll picks the picture, counted from 1: a roll of 2.7 shows picture 3.
    if (kind() == BulletKind::Seed) shownClip().showFrame(truncToInt(flight.roll) + 1);
    sprite->updateScreenPosition();
}

bool Bullet::isInsideScreen() const {
    return isWithinView(ViewMargin);
}

void Bullet::blinkOut() {
    // Only sets the flag: `update` does the flipping and ends the shot. From now on it hits
    // neither the hero nor enemies, though it keeps moving.
    flight.blinkingOut = true;
}

void Bullet::vanishOffScreen() {
    if (!isInsideScreen()) vanish();
}

void Bullet::bounce(double firstSpeed) {
    // Each bounce is half a unit weaker than the last: a first speed of 4 gives -4, then -3.5,
    // then -3. The sideways speed drops to three quarters each time.
    yVel = -firstSpeed + BounceLoss * flight.bounces++;
    xVel *= BounceDrag;
}

void Bullet::split(BulletKind halves) {
    // The pool may hand out this very slot, so nothing of this shot may be touched once it has fired.
    const Point at = position();
    vanish();
    for (const Direction side : {LEFT, RIGHT}) {
        level.bulletsManager->pushBullet(halves, at, {sign(side) * SplitVelocity.x, SplitVelocity.y});
    }
}

void Bullet::blow() {
    // `throwSnow` still reads the position and `xVel` after this, so `vanish` must leave them as
    // they are.
    vanish();
    throwSnow(SnowParticleSprite, snowPuffCount(), 1);
}

void Bullet::blowBig() {
    vanish();
    const int count = snowPuffCount();
    throwSnow(SnowBigParticleSprite, count, 0.5);
    // The negative spread sends an equal second spray back against the flight.
    throwSnow(SnowBigParticleSprite, count, -0.5);
}

void Bullet::throwSnow(const SpriteDef& puff, int count, double spread) {
    const auto scatter = [] { return randomBetween(-SnowScatter, SnowScatter); };
    // Turns the spread to follow the flight, so that a positive one always throws onward; a shot
    // without sideways speed counts as flying right.
    const double onward = xVel < 0 ? -spread : spread;
    // Later puffs are faster and heavier: with a spread of 1 their sideways speeds start from 1,
    // 1.5, 2 and so on, before the random part. Pictures 1 and 2 alternate.
    for (int i = 0; i < count; ++i) {
        level.particlesManager->pushParticle(puff,
                                             {.at = position() + Point{scatter(), scatter()},
                                              .velocity = {onward * (0.5 * i + 1 + randomUnit()), -(2 + randomUnit())},
                                              .friction = SnowFriction,
                                              .picture = 1 + i % 2,
                                              .gravity = (randomInt(2) + i + 1) * 0.1});
    }
}

void Bullet::fireBulletImpact() {
    vanish();
    for (const Direction side : {LEFT, RIGHT}) {
        // Drawn anew for each side, so an impact may give two sparks, one or none.
        if (!randomChance(SparkPercent)) continue;
        level.particlesManager->pushBackParticle(
            FireSparkleParticleSprite,
            {.at = position(), .velocity = {sign(side) * randomUnit(), -(1 + randomUnit())}});
    }
}
