/*
 * Runs a patrol that breaks off for a dive. Each frame updateState calls the routine for the
 * current state. That routine either steers through xVel or writes the position itself, and update
 * then applies drag, the speed limit and the move. Rules leads from Flying through Waiting,
 * Attacking, PostAttack and RestorePosition back to Flying. The spawn point ties it together: the
 * patrol is measured from it, the bob swings round it and the way back ends on it.
 */
#include "entities/enemies/wasp_enemy.hpp"

#include <algorithm>
#include <cmath>

#include "entities/hero.hpp"
#include "levels/level.hpp"
#include "sprites/enemies/wasp_sprite.hpp"

using namespace EnemyState;

namespace {

constexpr State Flying{"IS_FLYING_STATE"};
constexpr State Waiting{"IS_WAITING_STATE"};
constexpr State TurningWaiting{"IS_TURNING_WAITING_STATE"};
constexpr State Attacking{"IS_ATTACKING_STATE"};
constexpr State PostAttack{"IS_POST_ATTACK_STATE"};
constexpr State RestorePosition{"RESTORE_POSITION_STATE"};
constexpr Action SeesHero{"SEES_HERO_ACTION"};

constexpr StateMachine::Rule Rules[] = {
    {Flying, EnemyAction::Turn, Turning},
    {Turning, EnemyAction::End, Flying},
    {Flying, SeesHero, Waiting},
    {Waiting, EnemyAction::Turn, TurningWaiting},
    {TurningWaiting, EnemyAction::End, Waiting},
    // The dive, and the way back.
    {Waiting, EnemyAction::End, Attacking},
    {Attacking, EnemyAction::End, PostAttack},
    {PostAttack, EnemyAction::End, RestorePosition},
    {RestorePosition, EnemyAction::End, Flying},
};

constexpr double TopSpeed = 1.5;
constexpr double Drag = 0.95;
constexpr double TurnDrag = 0.9;
constexpr double BobSpeed = 0.1;
constexpr double BobHeight = 8;
constexpr double SightLength = 64;
constexpr double SightHeight = 80;

constexpr int HoverFrames = 20;
constexpr int RestFrames = 20;
constexpr double DiveSecondsPerPixel = 0.004;
constexpr int DiveLeadFrames = 3;
constexpr double ReturnSeconds = 0.3;

constexpr double FreshEnergy = 2;
/// It is tougher when the cat comes by again.
constexpr double EnergyAfterReset = 3;

}  // namespace

WaspEnemy::WaspEnemy(Level& level, const EnemyRecord& record) : Enemy(level, record), RADIUS(record.height * TileSize) {
    WIDTH = HEIGHT = 16;
    // The contact box starts at negative offsets because the position is the wasp's centre: it
    // spans -6.5 to 7.5 across and -6.5 to 6.5 down.
    aabb = {-6.5, -6.5, 14, 13};
    aabbPhysics = {0, 3, 16, 10};
    swayPhase = 0;
    energy = FreshEnergy;
    wear(WaspEnemySprite);

    stateMachine.setRules(Rules);
    knockOutFrom({Flying, Turning, Waiting, TurningWaiting, Attacking, PostAttack, RestorePosition});
    playOnEnter(Flying, WaspClip::Fly);
    playOnEnter(Turning, WaspClip::Turn);
    onEnter(Waiting, &WaspEnemy::waitingAnimation);
    stateMachine.setFunctionToState(TurningWaiting, [this] { sprite->play(WaspClip::Turn); });
    onEnter(Attacking, &WaspEnemy::attackingAnimation);
    // Restarts the count so that the rest after a dive gets its full 20 frames.
    stateMachine.setFunctionToState(PostAttack, [this] { stateFrames = 0; });
    onEnter(RestorePosition, &WaspEnemy::restorePositionAnimation);
    stateMachine.setState(Flying);
}

void WaspEnemy::update() {
    Enemy::update();
    updateState();
    // From rest, an effort of 1 gives 0.95 in the first frame and 1.85, cut to 1.5, in the second.
    xVel = std::clamp(xVel * Drag, -TopSpeed, TopSpeed);
    integratePosition();
}

void WaspEnemy::updateState() {
    if (isIn(Flying)) return updateFlying();
    if (isIn(Turning, TurningWaiting)) return updateTurning();
    if (isIn(Waiting)) return updateWaiting();
    if (isIn(Attacking, RestorePosition)) return updateGlide();
    if (isIn(PostAttack)) return performAfter(RestFrames);
    if (isIn(Hit)) updateKnockOut();
}

void WaspEnemy::updateFlying() {
    xVel += sign(DIRECTION);
    // The distance is signed by the direction, so only the end ahead counts. With a RADIUS of 32
    // it turns at +32 facing right; once it faces left the product is -32, and it does not turn
    // straight back.
    if ((xPos - originalXPos) * sign(DIRECTION) >= RADIUS) {
        stateMachine.performAction(EnemyAction::Turn);
    } else if (heroLead() > 0 && heroLead() < SightLength && std::abs(yPos - level.hero().yPos) <= SightHeight) {
        stateMachine.performAction(SeesHero);
    }
    bob();
}

void WaspEnemy::updateTurning() {
    turnAfterClip();
    bob();
    // Together with the drag in update this leaves about 0.855 of the speed per frame.
    xVel *= TurnDrag;
}

void WaspEnemy::updateWaiting() {
    if (heroLead() < 0) stateMachine.performAction(EnemyAction::Turn);
    bob();
    // Once the hover is up this also cuts a turn short, so a cat that stays behind the wasp is safe.
    performAfter(HoverFrames);
}

void WaspEnemy::updateGlide() {
    // The glide dictates the position, so whatever xVel adds afterwards in update is overwritten
    // by the next step.
    const Point reached = glide.step();
    xPos = reached.x;
    yPos = reached.y;
    if (glide.isOver()) stateMachine.performAction(EnemyAction::End);
}

void WaspEnemy::bob() {
    advancePhase(swayPhase, BobSpeed);
    yPos = originalYPos + BobHeight * std::sin(swayPhase);
}

double WaspEnemy::heroLead() const {
    // Facing left at x 100 with the cat's centre at 60 gives (60 - 100) * -1 = 40, so ahead is
    // positive either way.
    return (level.hero().centre().x - xPos) * sign(DIRECTION);
}

void WaspEnemy::reset() {
    Enemy::reset();
    stateMachine.setState(Flying);
    energy = EnergyAfterReset;
}

void WaspEnemy::waitingAnimation() {
    sprite->play(WaspClip::Fly);
    // A turn made while hovering keeps the count; otherwise a cat that kept changing sides could
    // put off the dive without end.
    if (!cameFrom(TurningWaiting)) stateFrames = 0;
}

void WaspEnemy::attackingAnimation() {
    const Hero& hero = level.hero();
    // Timed from a point below and right of the wasp, which makes dives upward and to the left a little slower.
    const Point timedFrom{xPos + hero.WIDTH * 0.5, yPos + (HEIGHT + hero.HEIGHT) * 0.5};
    const Point aim = hero.position() + Point{DiveLeadFrames * hero.xVel, 0};
    // The time grows with the distance, which keeps the pace even: 100 pixels take 0.4 seconds.
    // The aim is fixed here, so the wasp does not follow a cat that moves away later.
    glide = Glide(position(), aim, DiveSecondsPerPixel * distance(timedFrom, hero.position()));
}

void WaspEnemy::restorePositionAnimation() {
    // Unlike the dive, the way back takes the same time from any distance.
    glide = Glide(position(), {originalXPos, originalYPos}, ReturnSeconds);
}

void WaspEnemy::hitAnimation() {
    sprite->play(WaspClip::Hurt);
}
