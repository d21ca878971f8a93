#include "entities/enemies/bosses/giant_fire_dragon_enemy.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/easings.hpp"
#include "entities/bullets/bullets_manager.hpp"
#include "entities/hero.hpp"
#include "levels/cameras/screen_camera.hpp"
#include "levels/level.hpp"
#include "sound_system.hpp"
#include "sprites/bosses/giant_fire_dragon_sprites.hpp"
#include "utils.hpp"

using D = GiantFireDragonEnemy;
using EnemyAction::End;

namespace {

constexpr Action Arrive{"STOP_ACTION"};
constexpr Action Attack{"ATTACK_ACTION"};
constexpr Action Escape{"ESCAPE_ACTION"};

constexpr StateMachine::Rule Rules[] = {
    {D::Cutscene, D::FlyIn, D::Flying},  {D::Flying, Arrive, D::Waiting},   {D::Waiting, D::Chase, D::Chasing},
    {D::Chasing, Attack, D::Blowing},    {D::Blowing, End, D::Tossing},     {D::Tossing, End, D::Chasing},
    {D::Blowing, Escape, D::Escaping},   {D::Tossing, Escape, D::Escaping}, {D::Chasing, Escape, D::Escaping},
};

constexpr double FullEnergy = 40;
constexpr double Drag = 0.8;
constexpr double BobStep = 0.1;
constexpr double BobHeight = 4;

constexpr double FlightSeconds = 2;
constexpr Point FlightLength{188, 64};

/// It aims this far behind and above the cat's middle.
constexpr Point AimOffset{-56, -96};
constexpr double FullGainDistance = 112;
constexpr double GainScale = 80;
constexpr double LeastGain = 0.1;
constexpr double MostGain = 1.2;

/// The first chase waits this many frames before it steers.
constexpr int SteeringDelay = 10;
constexpr int ChaseFrames = 150;
constexpr int BlowFrames = 30;
constexpr Point Throat{16, 20};
constexpr double FireballSpeed = 4;

constexpr int DiveFrames = 15;
constexpr int ClimbAfterFrames = 60;
constexpr double EscapeThrust = 1;
constexpr double DivePull = 1;
constexpr double ClimbPull = 2.5;
constexpr double ExitY = -176;
constexpr double EscapeShake = 6;

// The wings' roots on its shoulders, from the box's top left as drawn, facing left. Each wing rises from there and
// sweeps back over the crest; facing right, the whole dragon is mirrored about the box's middle.
constexpr Point FarWingRoot{27, 3};
constexpr Point NearWingRoot{32, 6};
// A wing's root, from the top left of its picture.
constexpr Point WingRootInPicture{2, 22};

}  // namespace

GiantFireDragonEnemy::GiantFireDragonEnemy(Level& level, double x, double y, Direction direction)
    : BossEnemy(level, x, y, direction) {
    WIDTH = 32;
    HEIGHT = 32;
    swayPhase = 0;
    // The far wing is behind the body, and the near one in front of it.
    dxWing = std::make_unique<GameSprite>(GiantFireDragonWingSprite, *Utils.world);
    wear(GiantFireDragonEnemySprite, *Utils.world);
    sxWing = std::make_unique<GameSprite>(GiantFireDragonWingSprite, *Utils.world);
    aabb = {3, 4, 26, 28};
    aabbPhysics = aabb;
    energy = FullEnergy;

    stateMachine.setRules(Rules);
    knockOutFrom({Cutscene, Flying, Waiting, Chasing, Blowing, Tossing, Escaping});
    stateMachine.setFunctionToState(Cutscene, [this] { sprite->play(FireDragonClip::Flying); });
    stateMachine.setFunctionToState(Flying, [this] { tween_tick = 0; });
    onEnter(Chasing, &D::chasingAnimation);
    onEnter(Blowing, &D::blowingAnimation);
    onEnter(Tossing, &D::tossingAnimation);
    onEnter(Escaping, &D::escapingAnimation);
    stateMachine.setState(Cutscene);
}

void GiantFireDragonEnemy::update() {
    Enemy::update();
    updateState();
    move();
}

void GiantFireDragonEnemy::updateState() {
    if (isIn(Flying)) return flyIn();
    if (isIn(Chasing)) return chase();
    if (isIn(Blowing)) return blow();
    if (isIn(Tossing)) return toss();
    if (isIn(Escaping)) return escape();
    if (isIn(EnemyState::Hit)) return blinkOut();
}

/// It glides in fast and drops late.
void GiantFireDragonEnemy::flyIn() {
    tween_tick += TIME_PER_FRAME;
    if (tween_tick >= FlightSeconds) {
        tween_tick = FlightSeconds;
        stateMachine.performAction(Arrive);
    }
    xPos = Easings::easeOutSine(tween_tick, originalXPos, FlightLength.x, FlightSeconds);
    yPos = Easings::easeInQuint(tween_tick, originalYPos, FlightLength.y, FlightSeconds);
}

void GiantFireDragonEnemy::chase() {
    if (chaseFrames++ > SteeringDelay) chaseRoutine();
    if (xPos >= GivingUpX) return stateMachine.performAction(Escape);
    if (++attack_counter1 >= ChaseFrames) stateMachine.performAction(Attack);
}

void GiantFireDragonEnemy::blow() {
    chaseRoutine();
    if (blowFrames++ > BlowFrames) stateMachine.performAction(End);
    giveUpAt();
}

void GiantFireDragonEnemy::toss() {
    chaseRoutine();
    if (shownClip().isComplete()) stateMachine.performAction(End);
    giveUpAt();
}

void GiantFireDragonEnemy::giveUpAt() {
    if (xPos >= GivingUpX) stateMachine.performAction(Escape);
}

/// A dive, then a climb out of the top of the level, which shakes the ground; the level's music comes back once.
void GiantFireDragonEnemy::escape() {
    xVel += EscapeThrust;
    ++escapeFrames;
    if (escapeFrames < DiveFrames) yVel += DivePull;
    if (escapeFrames > ClimbAfterFrames) yVel -= ClimbPull;
    if (yPos <= ExitY) {
        yPos = ExitY;
        if (first_time) {
            first_time = false;
            restoreLevelMusic();
        }
    } else if (yVel < 0) {
        level.camera->shake(EscapeShake, true);
    }
}

void GiantFireDragonEnemy::blinkOut() {
    updateKnockOut();
    dxWing->visible = sxWing->visible = sprite->visible;
    if (isIn(EnemyState::Dead)) restoreLevelMusic();
}

void GiantFireDragonEnemy::chaseRoutine() {
    const Hero& hero = level.hero();
    const double dx = hero.xPos + hero.WIDTH / 2 + AimOffset.x - (xPos + WIDTH / 2);
    const double dy = hero.yPos + hero.HEIGHT / 2 + AimOffset.y - (yPos + HEIGHT / 2);
    const double d = std::hypot(dx, dy);
    // Right on its mark, it has nowhere to steer.
    if (d == 0) return;
    const double gain = std::clamp(std::min(d, FullGainDistance) / GainScale, LeastGain, MostGain);
    xVel += gain * dx / d;
    yVel += gain * dy / d;
}

void GiantFireDragonEnemy::move() {
    xPos += xVel;
    yPos += yVel;
    if (!isIn(Escaping)) yPos = std::min(yPos, LowestY);
    xVel *= Drag;
    yVel *= Drag;
    advancePhase(swayPhase, BobStep);
    yShift = BobHeight * std::sin(swayPhase);
}

void GiantFireDragonEnemy::chasingAnimation() {
    attack_counter1 = 0;
    sprite->play(FireDragonClip::Flying);
}

void GiantFireDragonEnemy::blowingAnimation() {
    sprite->play(FireDragonClip::Aiming);
    blowFrames = 0;
}

void GiantFireDragonEnemy::tossingAnimation() {
    sprite->play(FireDragonClip::Tossing);
    SoundSystem::PlaySound("fire_big_dragon_shoot");
    level.bulletsManager->pushBullet(BulletKind::BigFireball, position() + Throat, {FireballSpeed, 0});
}

void GiantFireDragonEnemy::escapingAnimation() {
    silenceMusic(true);
    escapeFrames = 0;
    sprite->play(FireDragonClip::Flying);
    SoundSystem::PlaySound("geyser");
}

void GiantFireDragonEnemy::hitAnimation() {
    announceDefeat("DEFEAT_FIRE_DRAGON");
    level.camera->shake();
    sprite->hold(FireDragonClip::Hurt);
    for (GameSprite* wing : {dxWing.get(), sxWing.get()}) wing->hold(1);
}

/// It hurts in every state, even while it blinks away.
void GiantFireDragonEnemy::checkHeroCollisionDetection(Hero& hero) {
    if (!dead && !hero.stunHandler.isJustStunned() && touches(hero)) hurtHero(hero);
}

void GiantFireDragonEnemy::updateScreenPosition(const ScreenCamera& camera) {
    sprite->setPosition(camera.toScreen(xPos, yPos + yShift));
    sprite->gfxHandle().scaleX = -sign(DIRECTION);
    sprite->updateScreenPosition();
    const Point picture = Point{GiantFireDragonWingSprite.offset.x, GiantFireDragonWingSprite.offset.y};
    for (auto [wing, root] : {std::pair{dxWing.get(), FarWingRoot}, std::pair{sxWing.get(), NearWingRoot}}) {
        // A wing mirrors about its picture's top left, so its root pixel lands that far to the left instead.
        const double x = DIRECTION == LEFT ? root.x - picture.x - WingRootInPicture.x
                                           : WIDTH - root.x - picture.x + WingRootInPicture.x;
        wing->scaleX = -sign(DIRECTION);
        wing->setPosition(camera.toScreen(xPos + x, yPos + root.y - picture.y - WingRootInPicture.y + yShift));
        wing->updateScreenPosition();
    }
}
