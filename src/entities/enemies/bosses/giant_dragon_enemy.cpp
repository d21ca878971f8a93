/*
 * Runs a boss whose entrance is driven from outside, by flyIn, haltAt and release in that order,
 * and whose fight then loops by itself through Standing, Aiming and Tossing. In the fight every
 * state keeps calling hover, so the dragon goes on drifting up and down while it prepares a throw.
 * Each update sets the velocity, moves, and only then applies drag. The bob lives in yShift, apart
 * from yPos, and is added only when the body and wings are drawn.
 */
#include "entities/enemies/bosses/giant_dragon_enemy.hpp"

#include <cmath>
#include <numbers>

#include "entities/bullets/bullets_manager.hpp"
#include "entities/hero.hpp"
#include "levels/cameras/screen_camera.hpp"
#include "levels/level.hpp"
#include "sound_system.hpp"
#include "sprites/bosses/giant_dragon_sprites.hpp"
#include "utils.hpp"

using namespace EnemyState;
using namespace EnemyAction;

namespace {

constexpr Action Stop{"STOP_ACTION"};
constexpr Action Aim{"AIM_ACTION"};

constexpr int Size = 32;
constexpr double FullEnergy = 30;
constexpr double HoverPush = 0.04;
constexpr double AirDrag = 0.95;
constexpr double FlyInSpeed = 1;
/// It turns down once its top is a tile under the arena's top, and up once its bottom is a tile over the view's.
constexpr double HighestY = GiantDragonEnemy::Arena.y + 16;
constexpr double LowestGap = 16;

constexpr double BobStep = 0.1;
constexpr double BobHeight = 4;
constexpr double BobDamping = 0.9;
constexpr double SettledShift = 0.1;

constexpr double SnowballSpeed = 1.75;
constexpr Point SnowballFrom{8, 16};
/// The toss's picture, counted from 0, in which the snowball leaves.
constexpr int ReleasePicture = 1;
constexpr double DefeatShake = 6;

constexpr Point FarWingAt{2, 3};
constexpr Point NearWingAt{36, 3};

}  // namespace

GiantDragonEnemy::GiantDragonEnemy(Level& level, double x, double y, Direction direction)
    : BossEnemy(level, x, y, direction) {
    WIDTH = HEIGHT = Size;
    aabb = aabbPhysics = {3, 4, 26, 28};
    energy = FullEnergy;
    // Used by hover as a push added each frame, not as a velocity. Against the drag of 0.95 it
    // levels off at 0.04 / 0.05 = 0.8 pixels a frame.
    speed = HoverPush;
    swayPhase = 0;

    // It hovers down to the view's bottom edge over its hall's floor, so it is drawn in front of the rock, not in it.
    farWing = std::make_unique<GameSprite>(GiantDragonWingSprite, *Utils.topWorld);
    farWing->scaleX = -1;
    wear(GiantDragonEnemySprite, *Utils.topWorld);
    // Made after the body so that it lies in front of it, as the far wing, made before, lies
    // behind.
    nearWing = std::make_unique<GameSprite>(GiantDragonWingSprite, *Utils.topWorld);

    // No rule leads out of Waiting: release has to set Standing directly.
    stateMachine.setRules({
        {Posing, Walk, Flying},
        {Flying, Stop, Waiting},
        {Standing, Aim, Aiming},
        {Aiming, End, Tossing},
        {Tossing, End, Standing},
    });
    onEnter(Posing, &GiantDragonEnemy::poseAnimation);
    onEnter(Flying, &GiantDragonEnemy::poseAnimation);
    onEnter(Waiting, &GiantDragonEnemy::stop);
    onEnter(Standing, &GiantDragonEnemy::standingAnimation);
    onEnter(Aiming, &GiantDragonEnemy::aimingAnimation);
    onEnter(Tossing, &GiantDragonEnemy::tossingAnimation);
    // The entrance states are left out, in step with canBeShotDown, which stays false until
    // release.
    knockOutFrom({Standing, Aiming, Tossing});
    stateMachine.setState(Posing);
}

GiantDragonEnemy::~GiantDragonEnemy() = default;

void GiantDragonEnemy::update() {
    Enemy::update();

    if (isIn(Flying)) {
        xVel = -FlyInSpeed;
    } else if (isIn(Standing)) {
        hover();
        // Counts only in Standing, so the time between two throws is 150 frames plus the aiming
        // and the toss. The counter starts at 120, which makes the first aim begin after 30
        // frames.
        if (++attack_counter >= HoverFrames) {
            attack_counter = 0;
            stateMachine.performAction(Aim);
        }
    } else if (isIn(Aiming)) {
        hover();
        performAfter(AimFrames);
    } else if (isIn(Tossing)) {
        hover();
        updateTossing();
    } else if (isIn(EnemyState::Hit)) {
        const bool shown = updateKnockOut();
        // The wings are sprites of their own and would stay in sight while the body blinks.
        farWing->visible = nearWing->visible = shown;
    }

    xPos += xVel;
    yPos += yVel;
    yVel *= AirDrag;

    swayPhase += BobStep;
    if (swayPhase >= 2 * std::numbers::pi) swayPhase -= 2 * std::numbers::pi;
    if (isIn(Posing, Flying, Waiting)) {
        yShift = BobHeight * std::sin(swayPhase);
    } else {
        // A shift of 4 shrinks to 3.6, then 3.24, and rests at 0.1 after about 35 frames. A
        // negative shift goes to 0.1 at once.
        yShift = std::max(yShift * BobDamping, SettledShift);
    }
}

// Turning only reverses the push. The speed already gained carries the dragon a little past the
// mark, at 64 on the way up, before it comes back.
void GiantDragonEnemy::hover() {
    if (IS_GOING_UP) {
        yVel -= speed;
        if (yPos <= HighestY) IS_GOING_UP = false;
    } else {
        yVel += speed;
        if (yPos + HEIGHT >= level.camera->getCameraRect().bottom() - LowestGap) IS_GOING_UP = true;
    }
}

void GiantDragonEnemy::updateTossing() {
    const GameClip& toss = shownClip();
    // One picture can last several updates, so the flag, armed on entering Tossing, keeps the
    // throw to a single snowball.
    if (shootFlag && toss.currentFrame() == ReleasePicture) {
        shootFlag = false;
        throwSnowball();
    }
    if (toss.isComplete()) stateMachine.performAction(End);
}

void GiantDragonEnemy::throwSnowball() {
    SoundSystem::PlaySound("giant_ice_dragon_shoot");
    const Point from = centre();
    const Point to = level.hero().centre();
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double length = std::hypot(dx, dy);
    // A cat in its very middle is thrown at straight ahead.
    const Point way = length > 0 ? Point{dx / length, dy / length} : Point{-1, 0};
    // The direction is scaled to a fixed speed: a cat 30 to the right and 40 below gives (0.6,
    // 0.8) and a velocity of (1.05, 1.4). The ball starts at SnowballFrom, so it flies parallel to
    // the line from the centre to the cat.
    level.bulletsManager->pushBullet(BulletKind::BigSnowball, {xPos + SnowballFrom.x, yPos + SnowballFrom.y},
                                     {SnowballSpeed * way.x, SnowballSpeed * way.y});
}

/// A touch never harms the dragon, and it bites in every state.
void GiantDragonEnemy::checkHeroCollisionDetection(Hero& hero) {
    if (!dead && touches(hero)) hurtHero(hero);
}

void GiantDragonEnemy::updateScreenPosition(const ScreenCamera& camera) {
    const Point at = camera.toScreen(xPos, yPos + yShift);
    sprite->setPosition(at);
    sprite->gfxHandle().scaleX = -sign(DIRECTION);
    farWing->setPosition({at.x + FarWingAt.x, at.y + FarWingAt.y});
    nearWing->setPosition({at.x + NearWingAt.x, at.y + NearWingAt.y});
    sprite->updateScreenPosition();
    farWing->updateScreenPosition();
    nearWing->updateScreenPosition();
}

void GiantDragonEnemy::release() {
    BossEnemy::release();
    stateMachine.setState(Standing);
}

void GiantDragonEnemy::flyIn() {
    stateMachine.performAction(Walk);
}

void GiantDragonEnemy::haltAt(double x) {
    // Sets the exact spot, whatever the last step of the flight left over.
    xPos = x;
    stateMachine.performAction(Stop);
}

void GiantDragonEnemy::poseAnimation() {
    sprite->play(GiantDragonClip::Stand);
    stateFrames = 0;
    stop();
}

void GiantDragonEnemy::standingAnimation() {
    poseAnimation();
}

void GiantDragonEnemy::aimingAnimation() {
    sprite->play(GiantDragonClip::Aim);
    stateFrames = 0;
}

void GiantDragonEnemy::tossingAnimation() {
    shootFlag = true;
    sprite->play(GiantDragonClip::Toss);
    stateFrames = 0;
}

void GiantDragonEnemy::hitAnimation() {
    announceDefeat("DEFEAT_ICE_DRAGON");
    level.camera->shake(DefeatShake);
    SoundSystem::PlaySound("big_enemy_hurt");
    sprite->hold(GiantDragonClip::Hurt);
    farWing->hold(1);
    nearWing->hold(1);
}
