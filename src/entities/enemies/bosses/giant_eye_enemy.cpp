/*
 * Moves a huge wall of eyes through a fixed run of stages that all advance on the same End action,
 * so the current state alone decides what End means. Sleeping waits for an End from outside, the
 * stages up to Chasing then follow by themselves, and breakUp forces the last part. stateFrames is
 * shared by the timed stages, so a stage that counts from the start has to reset it on entry. The
 * eyes, tentacles and mass are children of the body sprite, placed in its coordinates and swayed
 * by one wavePhase.
 */
#include "entities/enemies/bosses/giant_eye_enemy.hpp"

#include <cmath>
#include <numbers>

#include "entities/hero.hpp"
#include "entities/particles/particles_manager.hpp"
#include "game_utils/random.hpp"
#include "levels/boss_music.hpp"
#include "levels/cameras/screen_camera.hpp"
#include "levels/level.hpp"
#include "sound_system.hpp"
#include "sprites/bosses/giant_eye_sprites.hpp"
#include "sprites/particles/particle_sprites.hpp"
#include "utils.hpp"

using EnemyAction::End;
using Eye = GiantEyeEnemy;

namespace {

constexpr StateMachine::Rule Rules[] = {
    {Eye::Sleeping, End, Eye::Approaching}, {Eye::Approaching, End, Eye::OpeningEyes},
    {Eye::OpeningEyes, End, Eye::Roaring},  {Eye::Roaring, End, Eye::Chasing},
    {Eye::Chasing, End, Eye::Destroyed},    {Eye::Destroyed, End, Eye::GameOver},
};

constexpr double BodyWidth = 128;
constexpr double BodyHeight = 320;
/// How far the mass behind the front body reaches to the left. Its picture goes on under the body's open left edge.
constexpr double MassWidth = 320;
constexpr double TentacleGap = 48;
constexpr double WaveStep = 0.1;

struct EyePlace {
    double x;
    double swing;
    double phase;
    double y;
};
/// The big eye, two medium ones and three small ones, each swaying on its own phase.
constexpr EyePlace EyePlaces[Eye::EyeCount] = {
    {56, 4, 0.2, 124}, {80, 6, 0, 92}, {40, 2, 0.6, 174}, {54, 4, 1, 108}, {108, 2, 0.8, 177}, {84, 4, 1.2, 192},
};

struct Opening {
    int frame;
    int eye;
};
/// The eyes open one by one, the big one last, with a roar.
constexpr Opening Openings[] = {{15, 1}, {35, 2}, {40, 3}, {60, 4}, {80, 5}, {100, 0}};
constexpr int RoarStart = 100;
constexpr int OpeningFrames = 160;
constexpr int RoarFrames = 30;

constexpr double CreepPower = 2;
constexpr double OpeningPower = 2;
constexpr double RoarPower = 6;

constexpr double FarBehind = 320;
/// A golden cat is given this much room.
constexpr double GoldenLead = 128;

// The break-up, by its frames.
constexpr int TremorEnd = 30;
constexpr int ShudderEnd = 60;
constexpr int DyingEnd = 120;
constexpr int BurstEnd = 239;
constexpr double ExitMargin = 200;
constexpr int ExplosionGap = 3;
constexpr double LastShake = 8;

double blinkWait() {
    // A random value of 0.5 gives (2 + 1) * 60 = 180 frames.
    return (randomUnit() * 4 + 1) * 60;
}

}  // namespace

GiantEyeEnemy::GiantEyeEnemy(Level& level, double x, double y) : Enemy(level, x, y, RIGHT) {
    // They only place its centre, which is where a hurt cat is thrown from.
    WIDTH = 120;
    HEIGHT = 120;
    // Has to run before the first setState, since entering Sleeping already touches every eye.
    initSprites();
    aabbPhysics = {0, 3, 16, 10};
    aabb = {-26, -26, 52, 52};

    stateMachine.setRules(Rules);
    onEnter(Sleeping, &GiantEyeEnemy::sleepingAnimation);
    onEnter(Approaching, &GiantEyeEnemy::approachingAnimation);
    stateMachine.setFunctionToState(OpeningEyes, [this] { stateFrames = 0; });
    stateMachine.setFunctionToState(Chasing, [] { startBossMusic(); });
    onEnter(Destroyed, &GiantEyeEnemy::destroyedAnimation);
    // The flag is raised only here, at the very end, so the wall stays a live entity all through
    // its break-up.
    stateMachine.setFunctionToState(GameOver, [this] { dead = true; });
    stateMachine.setState(Sleeping);
}

void GiantEyeEnemy::initSprites() {
    wear(GiantEyeBodySprite, *Utils.topWorld);
    mass = &sprite->emplace<GameSprite>(GiantEyeMassSprite);
    sprite->addChildAtBack(*mass);
    // Its right end meets the body's left edge, and being at the back it never covers the eyes.
    mass->x = -MassWidth;

    for (std::size_t i = 0; i < bigTentacles.size(); ++i) {
        bigTentacles[i] = &sprite->emplace<GameSprite>(GiantEyeBigTentacleSprite);
        bigTentacles[i]->setPosition(BodyWidth, TentacleGap * i);
    }
    for (std::size_t i = 0; i < smallTentacles.size(); ++i) {
        smallTentacles[i] = &sprite->emplace<GameSprite>(GiantEyeSmallTentacleSprite);
        // Half a gap lower than the big ones, so the two rows alternate: 0, 24, 48, 72 and so on.
        smallTentacles[i]->setPosition(BodyWidth, TentacleGap * i + TentacleGap / 2);
    }
    // The order has to match EyePlaces and the eye numbers in Openings: 0 is the big eye, 1 and 2
    // the medium ones, 3 to 5 the small ones.
    const SpriteDef* looks[Eye::EyeCount] = {&BigEyeEnemySprite,   &MediumEyeEnemySprite, &MediumEyeEnemySprite,
                                             &SmallEyeEnemySprite, &SmallEyeEnemySprite,  &SmallEyeEnemySprite};
    for (int i = 0; i < EyeCount; ++i) {
        eyes[i] = &sprite->emplace<GameSprite>(*looks[i]);
        // Selects the opening clip now, because sleepingAnimation and openEyes then only pick a
        // frame of whichever clip is selected.
        eyes[i]->showFrame(GiantEyeClip::Opening);
        blinkCountdowns[i] = blinkWait();
    }
}

void GiantEyeEnemy::breakUp() {
    // Sets the state directly, so the break-up can start from any stage and not just from the
    // chase.
    stateMachine.setState(Destroyed);
}

void GiantEyeEnemy::update() {
    if (isIn(Approaching)) {
        approach();
    } else if (isIn(OpeningEyes)) {
        openEyes();
    } else if (isIn(Roaring)) {
        // The opening has left its count far beyond the roar's, so the roar is over at once.
        if (++stateFrames >= RoarFrames) stateMachine.performAction(End);
    } else if (isIn(Chasing)) {
        chase();
    } else if (isIn(Destroyed)) {
        fallApart();
    }
    // Comes after the stage has chosen xVel, so a stage that pins xPos also sets xVel to 0, or the
    // wall would slide off the mark in the same frame.
    xPos += xVel;
    wavePhase += WaveStep;
    // Taking off a full turn leaves every sine as it was, so the sway runs on without a jump.
    if (wavePhase >= 2 * std::numbers::pi) wavePhase -= 2 * std::numbers::pi;
}

void GiantEyeEnemy::approach() {
    xVel = 1;
    if (xPos >= LairMouthX) {
        xVel = 0;
        xPos = LairMouthX;
        stateMachine.performAction(End);
    } else {
        rumble(CreepPower);
    }
}

void GiantEyeEnemy::openEyes() {
    ++stateFrames;
    for (const auto& [frame, eye] : Openings) {
        // The count rises by one each frame and has to match exactly, so each eye is opened just
        // once in a pass.
        if (stateFrames != frame) continue;
        eyes[eye]->visible = true;
        eyes[eye]->gfxHandleClip().playFrom(1);
        if (frame == RoarStart) {
            SoundSystem::PlaySound("black_sun");
        } else {
            level.camera->shake(OpeningPower);
        }
    }
    // The heavy shaking runs from frame 101 until the stage ends at frame 161.
    if (stateFrames > RoarStart) rumble(RoarPower);
    if (stateFrames > OpeningFrames) stateMachine.performAction(End);
}

/// It keeps up with the cat, faster when it lags far, and never passes the cat's left edge.
void GiantEyeEnemy::chase() {
    const Hero& hero = level.hero();
    xVel = std::abs(hero.xPos - xPos) > FarBehind ? 2 : 1;
    const double limit = hero.isGold() ? hero.xPos - GoldenLead : hero.xPos;
    // The wall is pinned to the limit, so it also gives ground when the cat steps back. With a
    // golden cat at 1000 the limit is 872, and a wall at 880 is set back to it.
    if (xPos >= limit) {
        xVel = 0;
        xPos = limit;
    }
    blink();
}

void GiantEyeEnemy::blink() {
    for (int i = 0; i < EyeCount; ++i) {
        GameSprite& eye = *eyes[i];
        // Tests before it counts down, so a wait of 60 blinks on the 62nd frame of the chase. The
        // waits are drawn at construction but run only while chasing.
        if (blinkCountdowns[i]-- < 0) {
            blinkCountdowns[i] = blinkWait();
            eye.play(GiantEyeClip::Blink);
        }
        // Back to the opening clip, which rests on the open eye.
        if (eye.isSelected(GiantEyeClip::Blink) && eye.gfxHandleClip().isComplete()) eye.showFrame(GiantEyeClip::Opening);
    }
}

// Each early return holds back the later steps: frames 1 to 60 only shake, 61 to 120 also show
// dead eyes, and from 121 on explosions join in. From 240 the body flickers and backs off to the
// left until it is more than 200 behind the view's left edge.
void GiantEyeEnemy::fallApart() {
    ++stateFrames;
    if (stateFrames <= TremorEnd) return rumble(2);
    if (stateFrames <= ShudderEnd) return rumble(3);
    rumble(4);
    if (stateFrames <= DyingEnd) {
        for (GameSprite* eye : eyes) eye->showFrame(GiantEyeClip::Dead);
        return;
    }
    explode();
    if (stateFrames <= BurstEnd) return;
    sprite->visible = !sprite->visible;
    xVel = -1;
    if (xPos + ExitMargin < level.camera->xPos()) {
        // Entering GameOver ends the calls to this method, so the closing shake comes once.
        stateMachine.performAction(End);
        level.camera->shake(LastShake);
    }
}

void GiantEyeEnemy::explode() {
    // Lets every fifth call through: the gap is tested at 0, 1, 2 and 3 and passes at 4. The first
    // explosion therefore comes on frame 125 of the break-up.
    if (explosionGap++ <= ExplosionGap) return;
    explosionGap = 0;
    SoundSystem::PlaySound("brick_destroyed");
    level.topParticlesManager->pushParticle(
        DarkExplosionParticleSprite,
        {.at = {xPos + 160, yPos + randomUnit() * BodyHeight}, .velocity = {randomUnit() * 3 + 2, 0}, .friction = 0.98});
}

void GiantEyeEnemy::rumble(double power) const {
    level.camera->shake(power, true);
}

void GiantEyeEnemy::sleepingAnimation() {
    for (GameSprite* eye : eyes) {
        // Hidden but already set on its frame, so openEyes has only to show it and let it play.
        eye->visible = false;
        eye->gfxHandleClip().showFrame(1);
    }
}

void GiantEyeEnemy::approachingAnimation() {
    SoundSystem::PlaySound("swoosh");
}

void GiantEyeEnemy::destroyedAnimation() {
    SoundSystem::PlaySound("black_sun_defeat");
    for (GameSprite* eye : eyes) eye->showFrame(GiantEyeClip::Blink);
    xVel = 0;
    // fallApart times all its steps by this count, which still holds frames from an earlier stage.
    stateFrames = 0;
    explosionGap = 0;
}

/// It reaches the cat whatever their heights, and only while it is awake and whole.
void GiantEyeEnemy::checkHeroCollisionDetection(Hero& hero) {
    if (isIn(Sleeping, Destroyed, GameOver) || dead || hero.stunHandler.isJustStunned()) return;
    // There is no limit on the left, so a cat that has got behind the wall is hurt as well. With
    // the wall at 528, any left edge below 664 counts.
    if (hero.xPos < xPos + Reach) hurtHero(hero);
}

void GiantEyeEnemy::updateScreenPosition(const ScreenCamera& camera) {
    // Rounded down to whole pixels, as are the swaying parts, so the body and its children keep to
    // the same grid.
    sprite->setPosition(std::floor(xPos - camera.xPos()), std::floor(yPos - camera.yPos()));
    for (GameSprite* tentacle : bigTentacles) tentacle->x = std::floor(BodyWidth + 16 * std::sin(wavePhase));
    for (GameSprite* tentacle : smallTentacles) tentacle->x = std::floor(BodyWidth + 3 + 12 * std::sin(wavePhase + 0.4));
    for (int i = 0; i < EyeCount; ++i) {
        const EyePlace& place = EyePlaces[i];
        // Only x sways. The big eye moves between 52 and 60, and its own phase keeps it out of
        // step with the others.
        eyes[i]->setPosition(std::floor(place.x + place.swing * std::sin(wavePhase + place.phase)), place.y);
        eyes[i]->updateScreenPosition();
    }
}
