/*
 * Runs a monkey whose states centre on Laughing, from which it pauses for breath, turns, walks or
 * pitches. IS_ATTACKING splits the behaviour: a thrower chases the cat and pelts it, while a
 * runner just waits to be alarmed. Either one, once startled, goes through Startled and Fleeing to
 * OutOfSight, and a reset brings it back. Each frame the state sets the velocity, friction scales
 * it, and then the position and tile collisions are worked out.
 */
#include "entities/enemies/monkey_enemy.hpp"

#include <cmath>

#include "entities/bullets/bullets_manager.hpp"
#include "entities/hero.hpp"
#include "entities/particles/particles_manager.hpp"
#include "levels/cameras/screen_camera.hpp"
#include "levels/level.hpp"
#include "sound_system.hpp"
#include "sprites/enemies/monkey_sprites.hpp"
#include "utils.hpp"

using namespace EnemyState;

namespace {

constexpr State Laughing{"IS_LAUGHING_STATE"};
constexpr State CatchingBreath{"IS_STANDING_LAUGHING_STATE"};
constexpr State Startled{"IS_SURPRISED_STATE"};
constexpr State Fleeing{"IS_RUNNING_STATE"};
constexpr State WindingUp{"IS_AIMING_STATE"};
constexpr State Pitching{"IS_TOSSING_STATE"};
constexpr State OutOfSight{"IS_GONE_STATE"};
constexpr Action Startle{"SURPRISED_ACTION"};
constexpr Action WindUp{"AIM_ACTION"};

// There is no way from Startled back to Laughing, so a fright ends in flight unless the monkey is
// knocked out or reset.
constexpr StateMachine::Rule Rules[] = {
    {Laughing, EnemyAction::End, CatchingBreath},
    {CatchingBreath, EnemyAction::End, Laughing},
    {Laughing, EnemyAction::Turn, Turning},
    {Turning, EnemyAction::End, Laughing},
    {Laughing, EnemyAction::Walk, Walking},
    {Walking, EnemyAction::End, Laughing},
    {Laughing, WindUp, WindingUp},
    {WindingUp, EnemyAction::End, Pitching},
    {Pitching, EnemyAction::End, Laughing},
    {Startled, EnemyAction::End, Fleeing},
    {Fleeing, EnemyAction::End, OutOfSight},
};

constexpr double FullEnergy = 2;
constexpr double Gravity = 0.8;
constexpr double KnockOutGravity = 0.2;
// The walk sets this speed afresh each frame and update then scales it by x_friction, so walking
// moves at 2 * 0.8 = 1.6.
constexpr double WalkEffort = 2;
constexpr double RunEffort = 6;
constexpr double Friction = 0.8;

constexpr int WalkPuffPeriod = 6;
constexpr int WalkPuffFrames = 30;
constexpr int RunPuffPeriod = 4;

/// The cat is under its nose, neither in front nor behind.
constexpr double ArmsLength = 16;
constexpr double ShortestThrow = 24;
constexpr double LongestThrow = 160;
constexpr double ThrowSpeed = 3;
/// A thrower takes fright at a cat this near that has got this much higher.
constexpr double ThrowerWatch = 144;
constexpr double ThrowerHeadroom = 8;

/// The monkey that greets the cat on the first beach bolts when the cat passes a mark.
constexpr int FirstBeachLevel = 9;
constexpr double FirstBeachMark = 328;
constexpr double FirstBeachRunEffort = 8;
/// Elsewhere a runner far into a level flees from a cat that comes near, and the others from the grey cat up high.
constexpr double FarIntoLevel = 1900;
constexpr double RunnerWatch = 96;
constexpr double UpHigh = 168;
/// Placed beyond this, it flees to the right, wherever the cat is.
constexpr double Watershed = 1088;

int oneOrTwoSeconds() {
    return FramesPerSecond * (1 + randomInt(2));
}

bool isOnFirstBeach() {
    return Utils.CurrentLevel == FirstBeachLevel;
}

}  // namespace

MonkeyEnemy::MonkeyEnemy(Level& level, const EnemyRecord& record) : Enemy(level, record) {
    WIDTH = 16;
    HEIGHT = 14;
    aabb = {1, -1, 14, 13};
    aabbPhysics = {0, 3, 16, 10};
    energy = FullEnergy;
    wear(MonkeyEnemySprite);

    stateMachine.setRules(Rules);
    // Turning is left out, so a monkey finishes its turn before it takes fright. Startled and
    // Fleeing are left out too, so that an alarm which still holds does not start the fright over.
    for (const State state : {Laughing, CatchingBreath, Walking, WindingUp, Pitching}) {
        stateMachine.setRule(state, Startle, Startled);
    }
    knockOutFrom({Laughing, CatchingBreath, Turning, Walking, WindingUp, Pitching, Startled, Fleeing});
    onEnter(Laughing, &MonkeyEnemy::laughingAnimation);
    onEnter(CatchingBreath, &MonkeyEnemy::standingLaughingAnimation);
    playOnEnter(Turning, MonkeyClip::Turn);
    onEnter(Walking, &MonkeyEnemy::walkingAnimation);
    onEnter(WindingUp, &MonkeyEnemy::aimingAnimation);
    onEnter(Pitching, &MonkeyEnemy::tossingAnimation);
    onEnter(Startled, &MonkeyEnemy::surprisedAnimation);
    onEnter(Fleeing, &MonkeyEnemy::runningAnimation);
    onEnter(OutOfSight, &MonkeyEnemy::goneAnimation);
    stateMachine.setState(Laughing);
}

void MonkeyEnemy::update() {
    Enemy::update();
    updateState();
    // Asked in every state, since the rules decide where Startle has an effect. A runner is asked
    // in laugh and catchBreath instead.
    if (IS_ATTACKING && isThrowerAlarmed()) stateMachine.performAction(Startle);
    // Friction comes after the state has set the speed and before the move, so it counts in the
    // same frame.
    xVel *= x_friction;
    integratePosition();
    collideWithTiles();
}

void MonkeyEnemy::updateState() {
    if (isIn(Laughing)) return laugh();
    if (isIn(CatchingBreath)) return catchBreath();
    if (isIn(Turning)) return turnAfterClip();
    if (isIn(Walking)) return walk();
    if (isIn(WindingUp, Pitching)) return performAfterClip();
    if (isIn(Startled)) return stare();
    if (isIn(Fleeing)) return flee();
    // The blink of a shot may outlast its flight.
    if (isIn(OutOfSight)) sprite->visible = false;
    if (isIn(Hit)) {
        yVel += KnockOutGravity;
        updateKnockOut();
    }
}

void MonkeyEnemy::laugh() {
    // Left by pickOnHero before the turn. Turning leads back to Laughing, and the walk toward the
    // cat starts from here.
    if (MOVE_ASAP) {
        MOVE_ASAP = false;
        return stateMachine.performAction(EnemyAction::Walk);
    }
    if (laughFramesLeft-- < 0) stateMachine.performAction(EnemyAction::End);

    if (IS_ATTACKING) return pickOnHero();
    // This may follow an End in the same frame, and it still works then, because CatchingBreath
    // has a rule for Startle as well.
    if (isRunnerAlarmed()) stateMachine.performAction(Startle);
}

void MonkeyEnemy::pickOnHero() {
    const double ahead = heroAhead();
    // A cat up to 16 behind is tolerated, so the monkey does not keep turning about while the cat
    // is right under it.
    if (ahead < -ArmsLength) {
        MOVE_ASAP = true;
        // The counter is tested first, so it runs down out of range too, and the pitch can come as
        // soon as the cat is between 24 and 160 ahead.
        stateMachine.performAction(EnemyAction::Turn);
    } else if (attack_counter-- < 0 && ahead > ShortestThrow && ahead < LongestThrow) {
        stateMachine.performAction(WindUp);
    }
}

void MonkeyEnemy::catchBreath() {
    // The clip can complete only because standingLaughingAnimation has switched off its loop.
    if (shownClip().isComplete()) return stateMachine.performAction(EnemyAction::End);
    // During the pause a runner reacts to a cat within 16 on either side or to a loss of energy,
    // not to the wider alarms of isRunnerAlarmed.
    if (!IS_ATTACKING && (std::abs(heroAhead()) < ArmsLength || isStung())) stateMachine.performAction(Startle);
}

void MonkeyEnemy::walk() {
    xVel = sign(DIRECTION) * WalkEffort;
    yVel += Gravity;
    if (stopAtPathEnd()) return stateMachine.performAction(EnemyAction::End);
    // The dust comes at frames 6, 12, 18 and 24 of a walk, and then no more.
    if (++stateFrames < WalkPuffFrames && stateFrames % WalkPuffPeriod == 0) {
        level.particlesManager->groundSmokeParticles(*this);
    }
}

void MonkeyEnemy::stare() {
    const bool wasBlinking = isBlinking;
    // Even pictures count as closed eyes. A picture can last several frames, so the sound is tied
    // to the change from open to closed.
    isBlinking = shownClip().currentFrame() % 2 == 0;
    if (isBlinking && !wasBlinking) SoundSystem::PlaySound("eye_blink");
    performAfterClip();
}

void MonkeyEnemy::flee() {
    xVel = sign(DIRECTION) * (isOnFirstBeach() ? FirstBeachRunEffort : RunEffort);
    yVel += Gravity;
    if (++stateFrames % RunPuffPeriod == 0) level.particlesManager->groundSmokeParticles(*this);

    const Rect view = level.camera->getCameraRect();
    // The whole body has to be outside the view, on either side. The path's ends are not looked at
    // here, so the monkey runs on past them.
    if (xPos + WIDTH < view.x || xPos > view.right()) stateMachine.performAction(EnemyAction::End);
}

// Keeps a monkey that has fled or been knocked out from touching the cat, taking bullets or being
// aimed at.
bool MonkeyEnemy::isAbout() const {
    return !isIn(OutOfSight, Hit, Dead);
}

bool MonkeyEnemy::isStung() const {
    // Any lost energy counts, so reset has to refill it, or the monkey would take fright again at
    // once.
    return energy < FullEnergy;
}

bool MonkeyEnemy::isRunnerAlarmed() const {
    const Hero& hero = level.hero();
    // The first case that fits decides alone. Past 1900 the cat's colour does not matter, but
    // before that even a stung monkey runs only from the grey cat.
    if (isOnFirstBeach()) return hero.xPos >= FirstBeachMark || isStung();
    if (xPos > FarIntoLevel) return std::abs(heroAhead()) < RunnerWatch || isStung();
    return hero.cat() == Cat::Grey && (hero.yPos <= UpHigh || isStung());
}

bool MonkeyEnemy::isThrowerAlarmed() const {
    // Heights grow downward: for a monkey at y 200, the cat has to be above y 192 and within 144
    // on either side.
    return (std::abs(heroAhead()) < ThrowerWatch && level.hero().yPos < yPos - ThrowerHeadroom) || isStung();
}

void MonkeyEnemy::reset() {
    Enemy::reset();
    energy = FullEnergy;
    stateMachine.setState(Laughing);
}

void MonkeyEnemy::checkHeroCollisionDetection(Hero& hero) {
    if (isAbout()) Enemy::checkHeroCollisionDetection(hero);
}

void MonkeyEnemy::bulletImpact(const Bullet& bullet) {
    if (isAbout()) Enemy::bulletImpact(bullet);
}

bool MonkeyEnemy::isTargetable() const {
    return isAbout() && Enemy::isTargetable();
}

void MonkeyEnemy::laughingAnimation() {
    sprite->play(MonkeyClip::Laugh);
    // Undoes the hiding done by goneAnimation when a reset brings the monkey back.
    sprite->visible = true;
    laughFramesLeft = oneOrTwoSeconds();
    xVel = 0;
}

/// It shuffles once on the spot.
void MonkeyEnemy::standingLaughingAnimation() {
    sprite->play(MonkeyClip::Walk);
    // The shuffle and the real walk share one clip, so each handler sets loop for itself and does
    // not rely on what the other left.
    shownClip().loop = false;
    stop();
}

void MonkeyEnemy::walkingAnimation() {
    sprite->play(MonkeyClip::Walk);
    shownClip().loop = true;
    stateFrames = 0;
    // This stays, so a monkey that has ever walked also flees more slowly.
    x_friction = Friction;
}

void MonkeyEnemy::surprisedAnimation() {
    sprite->play(MonkeyClip::Surprised);
    // Starts with open eyes, so the first closed picture is heard.
    isBlinking = false;
    xVel = 0;
}

void MonkeyEnemy::runningAnimation() {
    SoundSystem::PlaySound("run");
    sprite->play(MonkeyClip::Run);
    stateFrames = 0;
    // The side depends on where the monkey was placed, not on how far it has walked since.
    DIRECTION = isOnFirstBeach() || originalXPos > Watershed ? RIGHT : LEFT;
}

void MonkeyEnemy::aimingAnimation() {
    sprite->play(MonkeyClip::Aim);
    // Laughing frames alone run this down, so one or two seconds of laughter lie between pitches,
    // besides the clips.
    attack_counter = oneOrTwoSeconds();
}

void MonkeyEnemy::tossingAnimation() {
    sprite->play(MonkeyClip::Toss);
    SoundSystem::PlaySound("throw");
    level.bulletsManager->pushBullet(BulletKind::Baseball, {centre().x, yPos}, {throwVelocity(ThrowSpeed), 0});
}

void MonkeyEnemy::goneAnimation() {
    sprite->visible = false;
    stop();
}

void MonkeyEnemy::hitAnimation() {
    sprite->hold(MonkeyClip::Hit);
}
