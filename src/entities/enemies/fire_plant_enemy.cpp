/*
 * Runs a rooted plant that spits two blobs at intervals and hides underground when the cat comes
 * near. From Standing, Swell leads through Swelling, Trembling and Spitting back to Standing,
 * while Duck leads through Ducking, Buried and Sprouting. The spitting and ducking states do their
 * deed at a set picture of their clip, with shootFlag making sure that it happens once per entry.
 * Touches, shots and aiming all depend on isExposed, which covers the first four states.
 */
#include "entities/enemies/fire_plant_enemy.hpp"

#include <algorithm>

#include "entities/bullets/bullets_manager.hpp"
#include "entities/hero.hpp"
#include "entities/particles/particles_manager.hpp"
#include "levels/level.hpp"
#include "sound_system.hpp"
#include "sprites/enemies/fire_plant_sprite.hpp"
#include "utils.hpp"

using namespace EnemyState;

namespace {

constexpr State Swelling{"IS_SHOOTING_START_STATE"};
constexpr State Trembling{"IS_SHAKING_STATE"};
constexpr State Spitting{"IS_SHOOTING_STATE"};
constexpr State Ducking{"IS_HIDING_STATE"};
constexpr State Buried{"IS_HIDDEN_STATE"};
constexpr State Sprouting{"IS_UNHIDING_STATE"};
constexpr Action Swell{"SHOOT_ACTION"};
constexpr Action Duck{"HIDE_ACTION"};

constexpr StateMachine::Rule Rules[] = {
    {Standing, Swell, Swelling},
    {Swelling, EnemyAction::End, Trembling},
    {Trembling, EnemyAction::End, Spitting},
    {Spitting, EnemyAction::End, Standing},
    {Standing, Duck, Ducking},
    {Ducking, EnemyAction::End, Buried},
    {Buried, EnemyAction::End, Sprouting},
    {Sprouting, EnemyAction::End, Standing},
};

constexpr int StandFrames = 180;
constexpr int TrembleFrames = 60;
constexpr int BuriedFrames = 180;
/// Seconds between two sways.
constexpr int ShortestRest = 2;
constexpr int LongestRest = 3;

constexpr double ShyDistance = 64;
/// It does not mind a cat this far below it.
constexpr double BlindDepth = 24;

constexpr int SpitPicture = 2;
constexpr int DirtPicture = 3;
constexpr Point SpitVelocity{0.75, -2.5};
constexpr double ClodSpread = 4;

}  // namespace

FirePlantEnemy::FirePlantEnemy(Level& level, const EnemyRecord& record) : Enemy(level, record) {
    WIDTH = HEIGHT = 16;
    aabb = {1, -1, 14, 13};
    aabbPhysics = {0, 3, 16, 10};
    wear(FirePlantEnemySprite, *Utils.topWorld);
    sprite->clip(FirePlantClip::Stand).setFrameDuration(0, randomChance(50) ? ShortestRest : LongestRest);

    stateMachine.setRules(Rules);
    // The same four states as in isExposed; the two lists have to agree, or a touch or shot could
    // be accepted in a state that has no way to Hit.
    knockOutFrom({Standing, Swelling, Trembling, Spitting});
    playOnEnter(Standing, FirePlantClip::Stand);
    playOnEnter(Swelling, FirePlantClip::ShootStart);
    playOnEnter(Trembling, FirePlantClip::Shake);
    onEnter(Spitting, &FirePlantEnemy::shootingAnimation);
    onEnter(Ducking, &FirePlantEnemy::hidingAnimation);
    playOnEnter(Buried, FirePlantClip::Hidden);
    onEnter(Sprouting, &FirePlantEnemy::unhidingAnimation);
    stateMachine.setState(Standing);
}

void FirePlantEnemy::update() {
    Enemy::update();
    if (isIn(Standing)) return stand();
    if (isIn(Swelling, Sprouting)) return performAfterClip();
    if (isIn(Trembling)) return performAfter(TrembleFrames);
    if (isIn(Spitting)) return actOnPicture(SpitPicture, &FirePlantEnemy::shootBullets);
    if (isIn(Ducking)) return actOnPicture(DirtPicture, &FirePlantEnemy::dirtParticles);
    if (isIn(Buried)) return stayHidden();
    if (isIn(Hit)) updateKnockOut();
}

void FirePlantEnemy::stand() {
    idle(ShortestRest, LongestRest);
    // Checked before the count, so a close cat makes it hide even on the frame when it would have
    // begun to swell.
    if (isHeroClose()) return stateMachine.performAction(Duck);
    performAfter(StandFrames, Swell);
}

void FirePlantEnemy::stayHidden() {
    // Held at 180, the count keeps the wait fulfilled while the cat lingers, and the plant sprouts
    // on the first frame that finds the cat gone.
    stateFrames = std::min(stateFrames + 1, BuriedFrames);
    if (stateFrames == BuriedFrames && !isHeroClose()) stateMachine.performAction(EnemyAction::End);
}

void FirePlantEnemy::actOnPicture(int picture, void (FirePlantEnemy::*deed)()) {
    // Pictures are numbered from 1 here and clip frames from 0, so picture 2 is frame 1. A picture
    // can stay up for several updates; the flag stops the deed from repeating, and the state's
    // entry function must clear it.
    if (!shootFlag && shownClip().currentFrame() + 1 == picture) {
        shootFlag = true;
        (this->*deed)();
    }
    performAfterClip();
}

bool FirePlantEnemy::isExposed() const {
    return isIn(Standing, Swelling, Trembling, Spitting);
}

bool FirePlantEnemy::isHeroClose() const {
    const Hero& hero = level.hero();
    // Both tests must pass. A cat 30 pixels away is close, but not if its top lies 24 or more
    // pixels below the plant's.
    return hero.yPos < yPos + BlindDepth && distance(hero.centre(), centre()) < ShyDistance;
}

void FirePlantEnemy::reset() {
    Enemy::reset();
    stateMachine.setState(Standing);
}

void FirePlantEnemy::checkHeroCollisionDetection(Hero& hero) {
    if (isExposed()) Enemy::checkHeroCollisionDetection(hero);
}

void FirePlantEnemy::bulletImpact(const Bullet& bullet) {
    if (!isExposed()) return;
    Enemy::bulletImpact(bullet);
    // Only Standing has a rule for Duck. A plant that this shot knocked out stays in Hit, and one
    // that is already swelling, trembling or spitting finishes its attack.
    stateMachine.performAction(Duck);
}

bool FirePlantEnemy::isTargetable() const {
    return isExposed() && Enemy::isTargetable();
}

void FirePlantEnemy::shootBullets() {
    if (isInsideScreen()) SoundSystem::PlaySound("fire_bullet");
    for (const Direction side : {LEFT, RIGHT}) {
        // The blobs leave from the top of the plant and mirror each other: sideways at -0.75 and
        // 0.75, both upward at 2.5.
        level.bulletsManager->pushBullet(BulletKind::FireBlob, {centre().x, yPos},
                                         {sign(side) * SpitVelocity.x, SpitVelocity.y});
    }
}

void FirePlantEnemy::dirtParticles() {
    for (const Direction side : {LEFT, RIGHT}) {
        // One clod on each side, 4 pixels from the middle at ground level, flying outward and up.
        level.particlesManager->pushParticle(DirtParticleSprite,
                                             {.at = {centre().x + sign(side) * ClodSpread, yPos + HEIGHT},
                                              .velocity = {sign(side) * randomUnit(), -randomBetween(2, 3)},
                                              .picture = 1 + randomInt(2)});
    }
}

void FirePlantEnemy::rustle() {
    if (isInsideScreen()) SoundSystem::PlaySound("mole");
}

void FirePlantEnemy::shootingAnimation() {
    sprite->play(FirePlantClip::Shoot);
    shootFlag = false;
}

void FirePlantEnemy::hidingAnimation() {
    sprite->play(FirePlantClip::Hide);
    shootFlag = false;
    rustle();
}

// Throws its dirt on entry, where ducking waits for a picture. Sprouting never goes through
// actOnPicture, so shootFlag needs no clearing.
void FirePlantEnemy::unhidingAnimation() {
    sprite->play(FirePlantClip::Unhide);
    rustle();
    dirtParticles();
}

void FirePlantEnemy::hitAnimation() {
    sprite->hold(FirePlantClip::Hurt);
}
