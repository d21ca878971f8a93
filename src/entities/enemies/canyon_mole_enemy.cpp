/*
 * Plays a mole that stays in its hole and changes only its state, its gaze and its picture. A
 * sighting or a bullet leads from watching or peeking through Scared and Hiding to a timed wait
 * underground, and peeking then decides between hiding again and going back on watch. The side of
 * the hole is fixed at construction and selects the collision box, the picture's placement and the
 * way of looking for the cat.
 */
#include "entities/enemies/canyon_mole_enemy.hpp"

#include <cmath>

#include "entities/enemies/mole_senses.hpp"
#include "entities/hero.hpp"
#include "entities/particles/particles_manager.hpp"
#include "levels/cameras/screen_camera.hpp"
#include "levels/level.hpp"
#include "sound_system.hpp"
#include "sprites/enemies/mole_sprites.hpp"
#include "utils.hpp"

using namespace EnemyState;

namespace {

constexpr State Scared{"IS_SCARED_STATE"};
constexpr State Hiding{"IS_HIDING_STATE"};
constexpr State Hidden{"IS_HIDDEN_STATE"};
constexpr State Unhiding{"IS_UNHIDING_STATE"};
constexpr State Peeking{"IS_PEEKING_STATE"};
constexpr State Missing{"IS_MISSING_STATE"};
constexpr Action SeesHero{"SEES_HERO_ACTION"};

// SeesHero counts only in Standing and Peeking, so callers may raise it without checking the
// state. No row leads out of Missing; reset does that by setting the state directly.
constexpr StateMachine::Rule Rules[] = {
    {Standing, EnemyAction::Turn, Turning},
    {Turning, EnemyAction::End, Standing},
    {Standing, SeesHero, Scared},
    {Scared, EnemyAction::End, Hiding},
    {Hiding, EnemyAction::End, Hidden},
    {Hidden, EnemyAction::End, Unhiding},
    {Unhiding, EnemyAction::End, Peeking},
    {Peeking, EnemyAction::End, Standing},
    {Peeking, SeesHero, Scared},
    // It never dies, because its hole has to stay.
    {Hit, EnemyAction::End, Missing},
};

/// How the mole sits in each side, in the order of `Side`.
constexpr struct {
    Rect box;
    Point drawOffset;
    double rotation;
} Seats[] = {
    {{1, -1, 14, 13}, {0, 0}, 0},
    {{1, -1, 14, 13}, {0, 10}, 0},
    {{-6, -7, 14, 14}, {-5, 8}, -Pi / 2},
    {{-8, -7, 14, 14}, {5, -8}, Pi / 2},
};

constexpr int WatchFrames = 120;
constexpr int HiddenFrames = 300;
constexpr int GlanceFrames = 30;
constexpr int GlancesPerPeek = 5;
constexpr double WallSightLength = 56;
constexpr double WallSightWidth = 8;
constexpr double HangingEyeDepth = 8;
constexpr double WallEyeOffset = 3;
constexpr double InnerViewMargin = -32;
constexpr int StruckPicture = 1;
constexpr int HolePicture = 2;

}  // namespace

// The record's height has to be from 0 to 3, since it is both the Side and the row of Seats: 2
// means RightWall, with a box reaching from 7 above the position to 7 below it.
CanyonMoleEnemy::CanyonMoleEnemy(Level& level, const EnemyRecord& record)
    : Enemy(level, record), SIDE(static_cast<Side>(truncToInt(record.height))) {
    const auto& seat = Seats[static_cast<int>(SIDE)];
    WIDTH = HEIGHT = 16;
    aabb = seat.box;
    aabbPhysics = {0, 3, 0, 0};
    wear(CanyonMoleSprite, *Utils.topWorld);
    sprite->rotation = seat.rotation;
    // The ceiling picture is mirrored and not rotated, so left and right stay as they are on a
    // floor.
    if (SIDE == Side::Ceiling) sprite->scaleY = -1;

    knockOutFrom({Standing, Turning, Scared, Peeking});
    stateMachine.setRules(Rules);
    playOnEnter(Standing, CanyonMoleClip::Stand);
    playOnEnter(Turning, CanyonMoleClip::Turn);
    onEnter(Scared, &CanyonMoleEnemy::scaredAnimation);
    onEnter(Hiding, &CanyonMoleEnemy::hidingAnimation);
    playOnEnter(Hidden, CanyonMoleClip::Hidden);
    playOnEnter(Unhiding, CanyonMoleClip::Unhide);
    onEnter(Peeking, &CanyonMoleEnemy::peekingAnimation);
    stateMachine.setState(Standing);
}

void CanyonMoleEnemy::update() {
    Enemy::update();
    if (isIn(Standing)) return updateStanding();
    if (isIn(Turning)) return turnAfterClip();
    if (isIn(Scared, Hiding, Unhiding)) return performAfterClip();
    if (isIn(Hidden)) return performAfter(HiddenFrames);
    if (isIn(Peeking)) return updatePeeking();
    if (isIn(Hit)) updateHit();
}

void CanyonMoleEnemy::updateStanding() {
    performAfter(WatchFrames, EnemyAction::Turn);
    // If the watch ran out in this same frame, the mole is already in Turning, which has no row
    // for a sighting, so the cat is noticed after the turn.
    if (seesHero()) stateMachine.performAction(SeesHero);
    idle(1, 3);
}

void CanyonMoleEnemy::updatePeeking() {
    if (seesHero()) return stateMachine.performAction(SeesHero);
    if (++stateFrames < GlanceFrames) return;
    stateFrames = 0;
    // The fifth glance ends the peek without a flip. A full peek thus lasts 5 times 30, or 150
    // frames, and its four flips leave the mole facing as it did at the start.
    if (++glances == GlancesPerPeek) return stateMachine.performAction(EnemyAction::End);
    changeDirection();
}

void CanyonMoleEnemy::updateHit() {
    if (updateKnockOut(showsMole)) sprite->hold(CanyonMoleClip::Hurt, showsMole ? StruckPicture : HolePicture);
}

void CanyonMoleEnemy::updateScreenPosition(const ScreenCamera& camera) {
    Enemy::updateScreenPosition(camera);
    // Only the picture moves by this offset; the position and the collision box stay put.
    sprite->setPosition(sprite->position() + Seats[static_cast<int>(SIDE)].drawOffset);
}

void CanyonMoleEnemy::reset() {
    Enemy::reset();
    stateMachine.setState(Standing);
}

void CanyonMoleEnemy::checkHeroCollisionDetection(Hero& hero) {
    // A mole on its way out does not touch the cat yet, although isTargetable and bulletImpact
    // already treat it as above ground.
    if (!isUnderground() && !isIn(Unhiding)) Enemy::checkHeroCollisionDetection(hero);
}

void CanyonMoleEnemy::bulletImpact(const Bullet& bullet) {
    if (isUnderground()) return;
    Enemy::bulletImpact(bullet);
    // A shot that it survives while watching or peeking scares it like a sighting. After a
    // knock-out this does nothing, as Hit has no such row.
    stateMachine.performAction(SeesHero);
}

bool CanyonMoleEnemy::isInsideInnerScreen() const {
    // The negative margin shrinks the view by 32 on each side, so a mole at the very edge does not
    // count.
    return getAABB().intersects(level.camera->getGrownRect(InnerViewMargin));
}

bool CanyonMoleEnemy::isUnderground() const {
    // Missing belongs here so that the empty hole can't be targeted, shot or touched.
    return isIn(Hiding, Hidden, Missing);
}

bool CanyonMoleEnemy::seesHero() const {
    if (SIDE == Side::Floor) return MoleSenses::seesHeroAhead(*this);
    if (SIDE == Side::Ceiling) return MoleSenses::isHeroAhead(*this);
    const Point toHero = level.hero().centre() - position();
    // Multiplying by the gaze makes the distance positive in front of the mole. Looking down, a
    // cat 40 below gives 40 and is seen if it is less than 8 to the side; a cat 40 above gives -40
    // and is not.
    const double ahead = toHero.y * gazeAlongWall();
    return std::abs(toHero.x) < WallSightWidth && ahead > 0 && ahead < WallSightLength;
}

int CanyonMoleEnemy::gazeAlongWall() const {
    // Facing right means looking down on a left wall but up on a right wall, because the two
    // pictures are rotated in opposite directions.
    return SIDE == Side::LeftWall ? sign(DIRECTION) : -sign(DIRECTION);
}

void CanyonMoleEnemy::glint() const {
    if (SIDE == Side::Floor) return MoleSenses::glint(*this);
    if (SIDE == Side::Ceiling) return MoleSenses::glint(*this, HangingEyeDepth);
    // The flash sits 3 out from the wall and 3 along the gaze: at (3, 3) for a left wall looking
    // down, at (-3, -3) for a right wall looking up.
    const Point eye = Point{SIDE == Side::LeftWall ? 1.0 : -1.0, 1.0 * gazeAlongWall()} * WallEyeOffset;
    Particle& flash = level.particlesManager->pushParticle(GlimpseParticleSprite, {.at = position() + eye});
    flash.sprite.rotation = -gazeAlongWall() * Pi / 2;
}

void CanyonMoleEnemy::scaredAnimation() {
    sprite->play(CanyonMoleClip::Scared);
    glint();
}

void CanyonMoleEnemy::hidingAnimation() {
    SoundSystem::PlaySound("mole");
    sprite->play(CanyonMoleClip::Hide);
}

void CanyonMoleEnemy::peekingAnimation() {
    sprite->play(CanyonMoleClip::Peek);
    stateFrames = glances = 0;
}

void CanyonMoleEnemy::hitAnimation() {
    // An earlier knock-out may have ended on the hole picture, so the flicker is started afresh
    // with the mole.
    showsMole = true;
    sprite->hold(CanyonMoleClip::Hurt, StruckPicture);
}
