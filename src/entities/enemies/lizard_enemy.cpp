/*
 * Runs a lizard that paces its path and spits at a cat ahead of it. Standing is the hub: walks,
 * turns and shots start there and come back to it, and stand decides which is next. What has to
 * outlast a change of state is kept in MOVE_ASAP, HAS_SEEN_HERO and attack_counter. Each frame the
 * state sets the velocity first, and then the position and the tile collisions follow from it.
 */
#include "entities/enemies/lizard_enemy.hpp"

#include "entities/bullets/bullets_manager.hpp"
#include "levels/level.hpp"
#include "sound_system.hpp"
#include "sprites/enemies/lizard_sprites.hpp"
#include "utils.hpp"

using namespace EnemyState;

struct LizardEnemy::Kind {
    const SpriteDef& sprite;
    BulletKind shot;
    SoundId sound;
    bool isHeardOffScreen = false;
    /// How far below its top the shot leaves.
    double mouthY = 0;
    /// The level in which it neither turns nor walks.
    int sentryLevel = 0;
};

namespace {

constexpr LizardEnemy::Kind IceLizardEnemy{.sprite = IceLizardEnemySprite,
                                           .shot = BulletKind::Snowball,
                                           .sound = SoundId("ice_dragon_shoot"),
                                           .isHeardOffScreen = true};
constexpr LizardEnemy::Kind FireLizardEnemy{.sprite = FireLizardEnemySprite,
                                            .shot = BulletKind::Fireball,
                                            .sound = SoundId("fire_dragon_shoot"),
                                            .mouthY = 2,
                                            .sentryLevel = 40};

constexpr State Inhaling{"IS_AIMING_STATE"};
constexpr State Spitting{"IS_TOSSING_STATE"};
constexpr Action Inhale{"AIM_ACTION"};

// Turning leads back to Standing and not to Walking, which is why turnAndWalk has to leave
// MOVE_ASAP behind for stand to find.
constexpr StateMachine::Rule Rules[] = {
    {Standing, EnemyAction::Turn, Turning}, {Turning, EnemyAction::End, Standing},
    {Standing, EnemyAction::Walk, Walking}, {Walking, EnemyAction::End, Standing},
    {Standing, Inhale, Inhaling},           {Inhaling, EnemyAction::End, Spitting},
    {Spitting, EnemyAction::End, Standing},
};

constexpr double FullEnergy = 2;
constexpr int RestFrames = 30;
constexpr double WalkSpeed = 0.8;
constexpr double Gravity = 0.8;
constexpr double KnockOutGravity = 0.2;

// Only frames spent standing count toward this, and the test is for a counter below 0, so a
// counter set to 60 allows the next shot on the 62nd counted frame.
constexpr int CooldownFrames = 60;
constexpr double ShortestShot = 48;
constexpr double LongestShot = 160;
constexpr double ShotSpeed = 2.5;
constexpr double MouthAhead = 4;

}  // namespace

// Any type other than FireLizard becomes the ice lizard.
LizardEnemy::LizardEnemy(Level& level, const EnemyRecord& record)
    : Enemy(level, record), kind(record.type == EnemyType::FireLizard ? FireLizardEnemy : IceLizardEnemy) {
    WIDTH = 16;
    HEIGHT = 14;
    aabb = {1, -1, 14, 13};
    aabbPhysics = {0, 3, 16, 10};
    energy = FullEnergy;
    wear(kind.sprite);

    stateMachine.setRules(Rules);
    knockOutFrom({Standing, Walking, Turning, Inhaling, Spitting});
    onEnter(Standing, &LizardEnemy::standingAnimation);
    playOnEnter(Walking, LizardClip::Walk);
    playOnEnter(Turning, LizardClip::Turn);
    onEnter(Inhaling, &LizardEnemy::aimingAnimation);
    onEnter(Spitting, &LizardEnemy::tossingAnimation);
    // This comes last because entering Standing plays a clip, which needs the sprite and the
    // handlers set up above.
    stateMachine.setState(Standing);
}

void LizardEnemy::update() {
    Enemy::update();
    updateState();
    integratePosition();
    collideWithTiles();
}

void LizardEnemy::updateState() {
    if (isIn(Standing)) return stand();
    if (isIn(Walking)) return walk();
    if (isIn(Turning)) return turnAfterClip();
    if (isIn(Inhaling, Spitting)) return performAfterClip();
    if (isIn(Hit)) {
        yVel += KnockOutGravity;
        updateKnockOut();
    }
}

void LizardEnemy::stand() {
    // The second half of turnAndWalk. It is checked before the cat is, so a lizard that has just
    // turned walks off first, and the flag is cleared so that it does so once.
    if (MOVE_ASAP) {
        MOVE_ASAP = false;
        return stateMachine.performAction(EnemyAction::Walk);
    }
    if (HAS_SEEN_HERO) return watchHero();
    // The count starts at 0 on entering Standing, so the rest ends on its 32nd frame. A sentry
    // fails this test however long it stands and goes on to aim.
    if (stateFrames++ > RestFrames && !isSentry()) return turnAndWalk();
    // The counter runs down even while the cat is out of range, so a cat that steps into range
    // later may be spat at without delay.
    if (attack_counter-- < 0 && isHeroInRange()) stateMachine.performAction(Inhale);
}

void LizardEnemy::watchHero() {
    // A cat that has got behind it makes it give up the watch. One ahead is checked for range only
    // when the cooldown is over, and if it has left by then, the usual rest and pacing resume.
    if (heroAhead() < 0) {
        HAS_SEEN_HERO = false;
        if (!isSentry()) turnAndWalk();
    } else if (attack_counter-- < 0) {
        HAS_SEEN_HERO = isHeroInRange();
        if (HAS_SEEN_HERO) stateMachine.performAction(Inhale);
    }
}

void LizardEnemy::turnAndWalk() {
    MOVE_ASAP = true;
    stateMachine.performAction(EnemyAction::Turn);
}

void LizardEnemy::walk() {
    xVel = sign(DIRECTION) * WalkSpeed;
    yVel += Gravity;
    if (stopAtPathEnd()) stateMachine.performAction(EnemyAction::End);
}

bool LizardEnemy::isSentry() const {
    // A sentry does not reach turnAndWalk, the one place that sets MOVE_ASAP, so it stays where it
    // stands.
    return Utils.CurrentLevel == kind.sentryLevel;
}

bool LizardEnemy::isHeroInRange() const {
    // Both limits are excluded, so a cat exactly 48 or 160 ahead is left alone, as is one closer
    // or behind.
    return heroAhead() > ShortestShot && heroAhead() < LongestShot;
}

void LizardEnemy::reset() {
    Enemy::reset();
    energy = FullEnergy;
    stateMachine.setState(Standing);
}

void LizardEnemy::standingAnimation() {
    sprite->play(LizardClip::Stand);
    stateFrames = 0;
    stop();
}

void LizardEnemy::aimingAnimation() {
    sprite->play(LizardClip::Aim);
    // Set before the shot, so that when Spitting returns to Standing the lizard goes to watchHero
    // and stays for another shot.
    HAS_SEEN_HERO = true;
    attack_counter = CooldownFrames;
}

void LizardEnemy::tossingAnimation() {
    sprite->play(LizardClip::Toss);
    if (kind.isHeardOffScreen || isInsideScreen()) SoundSystem::PlaySound(kind.sound);
    // The shot leaves as the toss clip starts, 4 to the facing side of the centre: a centre at x
    // 108 gives 112 or 104.
    const Point mouth{centre().x + sign(DIRECTION) * MouthAhead, yPos + kind.mouthY};
    level.bulletsManager->pushBullet(kind.shot, mouth, {throwVelocity(ShotSpeed), 0});
}

void LizardEnemy::hitAnimation() {
    sprite->hold(LizardClip::Hit);
}
