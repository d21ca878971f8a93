/*
 * Runs a beetle that crawls along floors, walls and ceilings, charges at a cat in its sight, and
 * hides in its shell when shaken. SIDE and DIRECTION pick the probes, boxes and snaps from one
 * table, so the crawling code treats only the floor as a special case. Each update runs the
 * state's method, then refreshes the boxes and the strip of sight, which the next update reads. A
 * charge into a solid tile, a fall to the arena's floor and hit() all lead to Hit, and from there
 * only to Dead.
 */
#include "entities/enemies/bosses/giant_wood_beetle_enemy.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "entities/enemies/crawl_sides.hpp"
#include "entities/hero.hpp"
#include "game_utils/random.hpp"
#include "levels/cameras/screen_camera.hpp"
#include "levels/level.hpp"
#include "levels/level_data.hpp"
#include "sprites/bosses/giant_wood_beetle_sprites.hpp"

namespace {

using Beetle = GiantWoodBeetleEnemy;
using BeetleClip = GiantWoodBeetleClip;
using EnemyAction::End;
using EnemyState::Dead;
using EnemyState::Falling;
using EnemyState::Hit;
using EnemyState::Turning;
using EnemyState::Walking;

constexpr Action Notice{"RUN_ACTION"};
constexpr Action Frighten{"SHAKE_ACTION"};

// Seeing the cat counts only while Walking, and a shake only while Walking or Turning; the other
// states have no rule for them and carry on.
constexpr StateMachine::Rule Rules[] = {
    // A charge has no rule for an outer corner: it sweeps round it.
    {Walking, EnemyAction::Turn, Turning},  {Turning, End, Walking},
    {Walking, Notice, Beetle::Surprised},   {Beetle::Surprised, End, Beetle::Charging},
    {Beetle::Charging, End, Walking},       {Walking, Frighten, Beetle::InShell},
    {Turning, Frighten, Beetle::InShell},   {Walking, EnemyAction::Fall, Falling},
    {Beetle::InShell, End, Beetle::Waking}, {Beetle::Sleeping, End, Beetle::Waking},
    {Beetle::Waking, End, Walking},         {Hit, End, Dead},
};

constexpr int Size = 32;
constexpr double Energy = 6;
constexpr double WalkSpeed = 0.5;
constexpr double FloorPress = 4;

constexpr int FramesBeforeHop = 4;
constexpr double HopSpeed = 3.5;
constexpr double HopPull = 0.4;

constexpr double ChargeSpeed = 3;
constexpr int PawingFrames = 21;
constexpr double GripPerFrame = 0.1;
constexpr int FullChargeFrames = 91;
// From a speed of 3 it takes 35 frames of this to get down to the walking speed, where the charge
// ends.
constexpr double Tiring = 0.95;

constexpr int HideFrames = 240;
constexpr int WakingFrames = 60;
constexpr int GlanceFrames = 6;

constexpr double FallSpeed = 4;
constexpr double ArenaFloor = 528;

constexpr int DefeatShake = 8;
constexpr int DefeatFlips = 7;
constexpr double KnockUp = 2.5;
constexpr double KnockPull = 0.1;
constexpr double KnockDamping = 0.9;

constexpr int WalkPictures = 4;
constexpr int ShutShellPicture = 4;
constexpr Point EyesOnHead{13, 34};
constexpr Point EyesUnderShell{13, 36};

/// How it gets on from one side when facing one way. The snaps are from the corner of the cell that it felt.
struct Heading {
    Point nose;
    Point snapRoundCorner;
    Point snapOntoWall;
    // On the floor facing left this is {-128, 16, 128, 16}: 128 pixels ahead, level with the lower
    // half of the box.
    Rect sight;
};

/// All from its position.
struct Side {
    // A point just past the box on the side that it clings to: {16, 32} is below the middle of the
    // lower edge. An empty tile here means an outer corner.
    Point foothold;
    Rect body;
    Rect back;
    /// While it comes round an outer corner onto this side.
    Point cornerShift;
    Heading left;
    Heading right;
};

/// In the order of `SurfaceSide`.
constexpr Side Sides[] = {
    {.foothold = {16, 32},
     .body = {0, 10, 32, 22},
     .back = {11, -1, 10, 11},
     .cornerShift = {7, 10},
     .left = {{0, 16}, {-16, -16}, {16, -16}, {-128, 16, 128, 16}},
     .right = {{32, 16}, {0, -16}, {-32, -16}, {32, 16, 128, 16}}},
    {.foothold = {32, 16},
     .body = {10, 0, 22, 32},
     .back = {-1, 11, 11, 10},
     .cornerShift = {10, -7},
     .left = {{16, 30}, {-16, 0}, {-16, -32}, {16, 32, 16, 32}},
     .right = {{16, 2}, {-16, -16}, {-16, 16}, {16, -32, 16, 32}}},
    {.foothold = {16, -1},
     .body = {0, 0, 32, 22},
     .back = {11, 22, 10, 11},
     .cornerShift = {-7, -10},
     .left = {{30, 16}, {0, 0}, {-32, -16}, {32, 0, 32, 16}},
     .right = {{2, 16}, {-16, 0}, {16, -16}, {-32, 0, 32, 16}}},
    {.foothold = {-1, 16},
     .body = {0, 0, 22, 32},
     .back = {22, 11, 11, 10},
     .cornerShift = {-10, 7},
     .left = {{16, 2}, {0, -16}, {-16, 16}, {0, -32, 16, 32}},
     .right = {{16, 30}, {0, 0}, {-16, -32}, {0, 32, 16, 32}}},
};

const Side& rowOf(SurfaceSide side) {
    return Sides[static_cast<int>(side)];
}

const Heading& headingOf(SurfaceSide side, Direction facing) {
    return facing == LEFT ? rowOf(side).left : rowOf(side).right;
}

/// What is left of the strip of sight between the beetle and the cat.
Rect stripUpTo(const Rect& cat, const Rect& sight, Point ahead) {
    // The cat must already overlap the strip. Facing left with sight from 100 to 228 and a cat
    // from 150 to 166, what remains is 166 to 228.
    if (ahead.x < 0) return {cat.right(), sight.y, sight.right() - cat.right(), sight.height};
    if (ahead.x > 0) return {sight.x, sight.y, cat.x - sight.x, sight.height};
    if (ahead.y > 0) return {sight.x, sight.y, sight.width, cat.y - sight.y};
    return {sight.x, cat.bottom(), sight.width, sight.bottom() - cat.bottom()};
}

}  // namespace

GiantWoodBeetleEnemy::GiantWoodBeetleEnemy(Level& level, Point at) : BossEnemy(level, at.x, at.y, LEFT) {
    WIDTH = HEIGHT = Size;
    aabb = aabbPhysics = {0, 0, Size, Size};
    energy = Energy;
    wear(GiantWoodBeetleEnemySprite);
    eyeSprite = std::make_unique<GameSprite>(GiantWoodBeetleEnemyEyesSprite, sprite->gfxHandle());
    showEyes(Eyes::Grumpy);

    stateMachine.setRules(Rules);
    onEnter(Walking, &Beetle::walkingAnimation);
    onEnter(Turning, &Beetle::turningAnimation);
    onEnter(Surprised, &Beetle::surprisedAnimation);
    onEnter(Charging, &Beetle::runningAnimation);
    onEnter(Sleeping, &Beetle::sleepingAnimation);
    onEnter(InShell, &Beetle::hidingAnimation);
    onEnter(Falling, &Beetle::hidingAnimation);
    onEnter(Waking, &Beetle::unhidingAnimation);
    onEnter(Hit, &Beetle::hitAnimation);
    stateMachine.setState(Sleeping);
}

// Falls asleep like the other constructor, then overrules that: it faces by the sign of the width,
// takes its side from the rotation or keeps the default one, and walks at once without going
// through Waking.
GiantWoodBeetleEnemy::GiantWoodBeetleEnemy(Level& level, const EnemyRecord& record)
    : GiantWoodBeetleEnemy(level, Point(record.x, record.y)) {
    DIRECTION = record.width > 0 ? RIGHT : LEFT;
    SIDE = CrawlSides::ofSymbol(truncToInt(record.rotation)).value_or(SIDE);
    BossEnemy::release();
    stateMachine.setState(Walking);
}

void GiantWoodBeetleEnemy::release() {
    BossEnemy::release();
    if (isIn(Sleeping)) stateMachine.performAction(End);
}

void GiantWoodBeetleEnemy::update() {
    Enemy::update();
    updateState();
    updateBoxes();
    // Its stride is twice as long at a gallop.
    const double picturesPerPixel = speed > 1 ? 0.1666 : 0.333;
    if (sprite->isSelected(BeetleClip::Walk)) {
        // Uses speed without friction, so the legs gallop on the spot while a charge is still
        // pawing. At a speed of 3 that is about half a picture a frame.
        frame_counter = std::fmod(frame_counter + speed * picturesPerPixel, WalkPictures);
    }
}

void GiantWoodBeetleEnemy::updateState() {
    if (isIn(Walking)) return updateWalking();
    if (isIn(Turning)) return performAfterClip();
    if (isIn(Surprised)) return updateSurprised();
    if (isIn(Charging)) return updateCharging();
    if (isIn(InShell)) return performAfter(HideFrames);
    if (isIn(Waking)) return updateWaking();
    if (isIn(Falling)) return updateFalling();
    if (isIn(Hit)) updateHit();
}

void GiantWoodBeetleEnemy::updateWalking() {
    // Asked before crawl(), as viewArea dates from the last update and fits the SIDE held then. If
    // the crawl starts a turn, Turning has no rule for Notice and the sighting lapses.
    const bool seesHero = isOnHeroPlatform();
    crawl();
    if (seesHero) stateMachine.performAction(Notice);
}

void GiantWoodBeetleEnemy::updateSurprised() {
    if (++stateFrames < FramesBeforeHop) return;
    const Point down = CrawlSides::underfoot(SIDE);
    const double push = stateFrames == FramesBeforeHop ? -HopSpeed : HopPull;
    xVel += down.x * push;
    yVel += down.y * push;
    speed = ChargeSpeed;
    if (stateFrames == FramesBeforeHop) return;

    const double sunk = (xPos - originalXPos) * down.x + (yPos - originalYPos) * down.y;
    // Zero must count as still in the air, since the first pull finds the beetle at its starting
    // point.
    if (sunk <= 0) return integratePosition();
    xPos = originalXPos;
    yPos = originalYPos;
    if (SIDE == SurfaceSide::Floor) SoundSystem::PlaySound("ground_stomp");
    stateMachine.performAction(End);
}

void GiantWoodBeetleEnemy::updateCharging() {
    // For 21 frames friction is 0 and the step has no length; then it grows by 0.1 a frame,
    // reaching full speed around frame 31.
    if (++stateFrames > PawingFrames) friction = std::min(friction + GripPerFrame, 1.0);
    crawl();
    if (stateFrames <= FullChargeFrames) {
        SoundSystem::PlaySound("ground_stomp");
        if (--framesToDust > 0) return;
        framesToDust = 2 + randomInt(5);
        level.particlesManager->groundSmokeParticles(*this, Size, SIDE);
    } else if (isIn(Charging)) {
        speed *= Tiring;
        if (speed <= WalkSpeed) stateMachine.performAction(End);
    }
}

// Even phases show the eyes and odd ones hide them, each for about as many frames as its entry in
// unhidingCounter. Finishing the last phase leaves the state before the index could be used past
// the end.
void GiantWoodBeetleEnemy::updateWaking() {
    eyeSprite->visible = wakingPhase % 2 == 0;
    if (++stateFrames <= unhidingCounter[wakingPhase]) return;
    stateFrames = 0;
    if (++wakingPhase == unhidingCounter.size()) {
        if (std::exchange(firstTime, false)) startBossMusic();
        stateMachine.performAction(End);
    } else if (wakingPhase % 2 == 1) {
        SoundSystem::PlaySound("eye_blink");
    }
}

void GiantWoodBeetleEnemy::updateFalling() {
    // Tiles are not tested on the way: it drops 4 pixels a frame until its lower edge reaches 528,
    // and is then beaten.
    yPos += FallSpeed;
    if (yPos + Size < ArenaFloor) return;
    SoundSystem::PlaySound("big_enemy_impact");
    stateMachine.setState(Hit);
}

void GiantWoodBeetleEnemy::updateHit() {
    defeatBlink.update(sprite->visible);
    if (defeatBlink.flips() >= DefeatFlips) stateMachine.performAction(End);
    integratePosition();
    const Point down = CrawlSides::underfoot(SIDE);
    // Only the axis that points into the surface is pulled and damped; along the surface the knock
    // keeps its speed.
    if (down.x != 0) xVel = (xVel + down.x * KnockPull) * KnockDamping;
    if (down.y != 0) yVel = (yVel + down.y * KnockPull) * KnockDamping;
}

// States other than Walking and Turning keep whatever boxes were set before. The two boxes are
// relative to the position, while viewArea is in level coordinates.
void GiantWoodBeetleEnemy::updateBoxes() {
    const Side& row = rowOf(SIDE);
    if (isIn(Walking)) {
        aabb = row.body;
        aabb2 = row.back;
    } else if (isIn(Turning)) {
        aabb = aabbPhysics.moved(row.cornerShift.x, row.cornerShift.y);
        aabb2 = {};
    }
    viewArea = headingOf(SIDE, DIRECTION).sight.moved(xPos, yPos);
}

void GiantWoodBeetleEnemy::crawl() {
    using namespace CrawlSides;
    // Kept, since cling() changes SIDE while the checks below still belong to the side it started
    // on.
    const SurfaceSide from = SIDE;
    const Point foothold = rowOf(from).foothold;
    const Heading& heading = headingOf(from, DIRECTION);
    front_point = heading.nose;

    const Point step = ahead(from, DIRECTION) * (speed * friction);
    xVel = step.x;
    // Pressed down so that collideWithTiles() below has an overlap with the floor to resolve. The
    // other sides get no press and rely on the snaps.
    yVel = step.y + (from == SurfaceSide::Floor ? FloorPress : 0);
    integratePosition();

    if (tileAt(foothold.x, foothold.y) == TileValue::Empty) {
        stateMachine.performAction(EnemyAction::Turn);
        cling(cellCorner(position() + foothold) + heading.snapRoundCorner, turned(from, sign(DIRECTION)));
    }
    if (tileAt(front_point.x, front_point.y) == TileValue::Solid) {
        // A walk climbs onto the wall at once, without a turning clip, whereas a charge knocks the
        // beetle out.
        if (isIn(Charging)) {
            stateMachine.setState(Hit);
        } else {
            cling(cellCorner(position() + front_point) + heading.snapOntoWall, turned(from, -sign(DIRECTION)));
        }
    }
    if (from == SurfaceSide::Floor) collideWithTiles();
}

void GiantWoodBeetleEnemy::cling(Point to, SurfaceSide side) {
    xPos = to.x;
    yPos = to.y;
    stop();
    SIDE = side;
}

bool GiantWoodBeetleEnemy::isOnHeroPlatform() const {
    const Rect cat = level.hero().getAABB();
    if (!cat.intersects(viewArea)) return false;
    // Tiles between the beetle and the cat block its view; those beyond the cat do not matter.
    const Rect between = stripUpTo(cat, viewArea, CrawlSides::ahead(SIDE, DIRECTION));
    return !level.levelData->isAreaContainingCollisionTiles(between);
}

void GiantWoodBeetleEnemy::checkHeroCollisionDetection(Hero& hero) {
    if (dead || isIn(Hit, Dead)) return;
    if (touches(hero) || aabb2.moved(xPos, yPos).intersects(hero.getAABB())) hurtHero(hero);
}

void GiantWoodBeetleEnemy::hit() {
    if (isIn(Hit, Dead)) return;
    playHurtSound();
    stateMachine.setState(Hit);
    BULLET_HIT_FLAG = false;
}

// On the ceiling this is fatal to a walking beetle, as Falling ends in Hit; on the other sides it
// only drives it into its shell for 240 frames.
void GiantWoodBeetleEnemy::shake() {
    if (isInsideScreen()) stateMachine.performAction(SIDE == SurfaceSide::Ceiling ? EnemyAction::Fall : Frighten);
}

void GiantWoodBeetleEnemy::updateScreenPosition(const ScreenCamera& camera) {
    Enemy::updateScreenPosition(camera);
    sprite->gfxHandle().rotation = CrawlSides::rotation(SIDE);
    if (!sprite->isSelected(BeetleClip::Walk)) return eyeSprite->setPosition(EyesUnderShell);
    const int step = truncToInt(frame_counter);
    // frame_counter stays from 0 to below 4, so the pictures run from 1 to 4.
    sprite->hold(BeetleClip::Walk, step + 1);
    // The head bobs at every other step.
    eyeSprite->setPosition(EyesOnHead - Point(0, step % 2));
}

void GiantWoodBeetleEnemy::walkingAnimation() {
    speed = WalkSpeed;
    sprite->play(BeetleClip::Walk);
    showEyes(Eyes::Grumpy);
}

void GiantWoodBeetleEnemy::turningAnimation() {
    sprite->play(BeetleClip::Rotate);
    eyeSprite->visible = false;
}

void GiantWoodBeetleEnemy::surprisedAnimation() {
    SoundSystem::PlaySound("beetle_attack");
    speed = stateFrames = 0;
    originalXPos = xPos;
    originalYPos = yPos;
    stop();
}

void GiantWoodBeetleEnemy::runningAnimation() {
    friction = stateFrames = 0;
    framesToDust = 2;
    stop();
    showEyes(Eyes::Furious);
}

void GiantWoodBeetleEnemy::sleepingAnimation() {
    sprite->hold(BeetleClip::Hide, ShutShellPicture);
    eyeSprite->visible = false;
}

void GiantWoodBeetleEnemy::hidingAnimation() {
    sprite->play(BeetleClip::Hide);
    eyeSprite->visible = false;
    stateFrames = 0;
    stop();
}

void GiantWoodBeetleEnemy::unhidingAnimation() {
    sprite->hold(BeetleClip::Hide, ShutShellPicture);
    eyeSprite->visible = true;
    stateFrames = wakingPhase = 0;
    // The last phase takes what the random glances leave of the 60 frames, so a glance of 12
    // instead of 6 shortens it by 6.
    unhidingCounter.back() = WakingFrames;
    for (std::size_t phase = 0; phase + 1 < unhidingCounter.size(); ++phase) {
        unhidingCounter[phase] = GlanceFrames * (1 + randomInt(2));
        unhidingCounter.back() -= unhidingCounter[phase];
    }
}

void GiantWoodBeetleEnemy::hitAnimation() {
    announceDefeat("DEFEAT_GIANT_BEETLE");
    sprite->play(BeetleClip::Hit);
    eyeSprite->visible = false;
    level.topParticlesManager->hurtImpactParticle(*this, position() + front_point);
    level.camera->shake(DefeatShake);
    // On the floor facing left this gives {1, -2.5}: off the surface and backwards.
    const Point knock = CrawlSides::underfoot(SIDE) * -KnockUp - CrawlSides::ahead(SIDE, DIRECTION);
    xVel = knock.x;
    yVel = knock.y;
}

void GiantWoodBeetleEnemy::showEyes(Eyes look) {
    eyeSprite->hold(1, static_cast<int>(look));
    eyeSprite->visible = true;
}
