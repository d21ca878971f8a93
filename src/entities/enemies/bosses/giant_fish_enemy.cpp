/*
 * Runs a boss fish through a fixed line of stages, and the same fish as a background passer-by
 * that does not bite. The one action End leads from each stage to the next, so the order lives in
 * the rule table and the stage methods only decide when to send it. On each update the stage
 * pushes the velocity or places xPos from the glide; drag, movement and the bob follow. The mouth
 * clip that roar() starts is also the timer that ends Roaring and Angry.
 */
#include "entities/enemies/bosses/giant_fish_enemy.hpp"

#include <algorithm>
#include <cmath>

#include "entities/hero.hpp"
#include "entities/particles/particles_manager.hpp"
#include "game_utils/random.hpp"
#include "levels/cameras/screen_camera.hpp"
#include "levels/level.hpp"
#include "sound_system.hpp"
#include "sprites/bosses/giant_fish_sprites.hpp"
#include "sprites/particles/particle_sprites.hpp"
#include "utils.hpp"

using EnemyAction::End;

namespace {

// Neither this state nor Waiting has a branch in updateState(), so it takes an End from outside,
// or passBy(), to move the fish on.
constexpr State Asleep{"IS_SLEEPING_STATE"};
constexpr State Entering{"IS_ENTERING_STATE"};
constexpr State Roaring{"IS_ROARING_STATE"};
constexpr State GivingHeadStart{"IS_POST_WAITING_STATE"};
constexpr State Angry{"IS_ANGRY_STATE"};
constexpr State LastPush{"IS_LAST_PUSH_STATE"};
constexpr State SwimmingPast{"IS_BG_STATE"};

constexpr StateMachine::Rule Rules[] = {
    {Asleep, End, Entering},
    {Entering, End, Roaring},
    {Roaring, End, GiantFishEnemy::Waiting},
    {GiantFishEnemy::Waiting, End, GivingHeadStart},
    {GivingHeadStart, End, GiantFishEnemy::Chasing},
    {GiantFishEnemy::Chasing, End, Angry},
    {Angry, End, LastPush},
    {LastPush, End, GiantFishEnemy::Gone},
    // The passer-by.
    {SwimmingPast, End, GiantFishEnemy::Gone},
};

constexpr double FullEnergy = 10;
// Applied after each frame's push, so a steady push p settles at 4p pixels a frame, from v = (v +
// p) * 0.8. The weakest push of 0.1 gives 0.4 and the strongest of 1 gives 4.
constexpr double WaterDrag = 0.8;

// The passage.
constexpr double HighestY = 592;
constexpr double LowestY = 640;
// New chase roars stop 92 pixels short of GivingUpX, where entering Angry starts a roar of its
// own.
constexpr double LastRoarX = 2900;
constexpr double GivingUpX = 2992;
constexpr double VanishingX = 3360;

constexpr double GlideSeconds = 2;
constexpr double EntranceLength = 240;
constexpr double TremorLength = 192;
constexpr double TremorPower = 3;
constexpr double RagePower = 4;
constexpr double GrumblePower = 2;
constexpr int HeadStartFrames = 32;
constexpr int CoastFrames = 31;

// Two tiles behind gives 0.1, the weakest push, and twenty tiles give 1, the strongest; between
// them it grows with the gap.
constexpr double PushPerTileBehind = 0.05;
constexpr double WeakestPush = 0.1;
constexpr double StrongestPush = 1;
constexpr double ClimbGain = 0.02;
constexpr double FastestClimb = 0.5;
constexpr double RoaringDistance = 56;
constexpr int RoarPauseFrames = 120;

constexpr double PassingEffort = 4;
constexpr double PassEndX = 1700;
/// Over the sea's fill and under the back tiles.
constexpr std::size_t PassingDepth = 1;

struct Bob {
    double step;
    double height;
};
constexpr Bob BossBob{0.05, 4};
constexpr Bob PassingBob{0.03, 24};

/// The fin sways with the tail: its x for each of the tail's pictures.
constexpr double FinXs[] = {5, 5, 4, 5, 5, 5, 6, 5};
constexpr Point BackAntennaAt{-40, 5};
constexpr Point TopAntennaAt{-12, 5};
constexpr double AntennaSwingPerSpeed = 0.125;
constexpr double SlowestSwing = 0.05;
constexpr double FastestSwing = 0.5;
constexpr int GlaringEye = 1;
constexpr int BeatenEye = 2;

constexpr double MouthX = 30;
constexpr Point BubbleSpread{8, 12};
constexpr int BubbleGapFrames = 6;

}  // namespace

GiantFishEnemy::GiantFishEnemy(Level& level, double x, double y, Role role)
    : BossEnemy(level, x, y, RIGHT), role(role) {
    WIDTH = 16;
    HEIGHT = 10;
    aabb = role == Role::Boss ? Rect{-26, -26, 52, 52} : Rect{};
    aabbPhysics = {0, 3, 16, 10};
    energy = FullEnergy;
    initSprites();

    stateMachine.setRules(Rules);
    knockOutFrom({Chasing, Angry, LastPush});
    onEnter(Entering, &GiantFishEnemy::enteringAnimation);
    onEnter(Roaring, &GiantFishEnemy::roar);
    onEnter(Waiting, &GiantFishEnemy::shutMouth);
    onEnter(Angry, &GiantFishEnemy::roar);
    onEnter(LastPush, &GiantFishEnemy::lastPushAnimation);
    stateMachine.setState(Asleep);
}

void GiantFishEnemy::initSprites() {
    wear(GiantFishEnemyBodySprite, role == Role::Boss ? *Utils.topWorld : *Utils.backWorld);
    tailSprite = &sprite->emplace<GameSprite>(GiantFishEnemyTailSprite);
    finSprite = &sprite->emplace<GameSprite>(GiantFishEnemyFinSprite);
    eyeSprite = &sprite->emplace<GameSprite>(GiantFishEnemyEyeSprite);
    backAntennaSprite = &sprite->emplace<GameSprite>(GiantFishEnemyAntennaSprite);
    mouthSprite = &sprite->emplace<GameSprite>(GiantFishEnemyMouthSprite);
    topAntennaSprite = &sprite->emplace<GameSprite>(GiantFishEnemyAntennaSprite);

    eyeSprite->gfxHandleClip().showFrame(GlaringEye);
    backAntennaSprite->setPosition(BackAntennaAt);
    topAntennaSprite->setPosition(TopAntennaAt);
}

// Goes by setState(), as no rule leads from Asleep to SwimmingPast.
void GiantFishEnemy::passBy() {
    SoundSystem::PlaySound("swoosh");
    stateMachine.setState(SwimmingPast);
}

void GiantFishEnemy::release() {
    BossEnemy::release();
    stateMachine.performAction(End);
}

void GiantFishEnemy::update() {
    Enemy::update();
    updateState();

    const double swing = std::clamp(xVel * AntennaSwingPerSpeed, SlowestSwing, FastestSwing);
    antenna_frame = std::fmod(antenna_frame + swing, topAntennaSprite->gfxHandleClip().numFrames());

    xVel *= WaterDrag;
    yVel *= WaterDrag;
    xPos += xVel;
    yPos += yVel;
    if (role == Role::Boss) yPos = std::clamp(yPos, HighestY, LowestY);
    bob();
}

// Each branch returns once its stage has run, so a stage entered during this frame gets its first
// update on the next one.
void GiantFishEnemy::updateState() {
    if (isIn(Entering)) return enter();
    if (isIn(GivingHeadStart)) return performAfter(HeadStartFrames);
    if (isIn(Chasing)) return chase();
    if (isIn(Angry)) return rage();
    if (isIn(LastPush)) return makeLastPush();
    if (isIn(SwimmingPast)) return swimPast();
    if (isIn(EnemyState::Hit)) return blinkOut();
    if (isIn(Roaring)) {
        rumble(RagePower);
        if (isRoarOver()) stateMachine.performAction(End);
    }
}

void GiantFishEnemy::enter() {
    const double x = glide.step().x;
    if (glide.isOver()) {
        startBossMusic();
        stateMachine.performAction(End);
    }
    xPos = x;
    // The tremor swells over the first 192 of the 240 pixels and then stops: 96 pixels in, its
    // power is 96 / 192 * 3 = 1.5.
    if (const double way = xPos - originalXPos; way < TremorLength) rumble(way / TremorLength * TremorPower);
}

void GiantFishEnemy::chase() {
    chaseHero();
    // The countdown runs only short of LastRoarX, and a value of 0 still skips the frame. As
    // updateChaseRoar() starts by setting 0, it runs every other frame when no pause is set.
    if (xPos < LastRoarX && lastRoar-- < 0) updateChaseRoar();
    if (xPos >= GivingUpX) stateMachine.performAction(End);
}

/// The further it lags, the harder it swims. It never turns back for a cat that it has passed.
void GiantFishEnemy::chaseHero() {
    const Point way = level.hero().centre() - position();
    yVel = std::clamp(yVel + way.y * ClimbGain, -FastestClimb, FastestClimb);
    if (way.x >= 0) xVel += std::clamp(way.x / TileSize * PushPerTileBehind, WeakestPush, StrongestPush);
}

// Works as a cycle: wait until the cat is within 56 pixels to either side, roar until the mouth
// clip ends, then keep quiet for about 120 frames. isRoaring tells waiting from roaring.
void GiantFishEnemy::updateChaseRoar() {
    lastRoar = 0;
    if (!isRoaring) {
        isRoaring = std::abs(xPos - level.hero().xPos) < RoaringDistance;
        if (isRoaring) roar();
        return;
    }
    rumble(GrumblePower);
    if (!isRoarOver()) return;
    shutMouth();
    isRoaring = false;
    lastRoar = RoarPauseFrames;
}

// Keeps chasing while the roar started on entry plays out. The music then stays silent until the
// last push is over or the fish is dead.
void GiantFishEnemy::rage() {
    chaseHero();
    rumble(RagePower);
    if (!isRoarOver()) return;
    silenceMusic();
    stateMachine.performAction(End);
}

void GiantFishEnemy::makeLastPush() {
    if (stateFrames++ < CoastFrames) return;
    rumble(RagePower);
    // update() adds xVel after the glide has placed xPos, so no leftover speed may remain.
    stop();
    xPos = glide.step().x;
    if (!glide.isOver()) return;
    restoreLevelMusic();
    stateMachine.performAction(End);
}

void GiantFishEnemy::swimPast() {
    // Set anew each frame, not added, so after drag the fish covers a steady 4 * 0.8 = 3.2 pixels
    // a frame.
    xVel = PassingEffort;
    if (xPos < level.camera->xPos() + level.camera->WIDTH) rumble(GrumblePower);
    if (xPos >= PassEndX) stateMachine.performAction(End);
}

void GiantFishEnemy::blinkOut() {
    updateKnockOut();
    if (dead) restoreLevelMusic();
}

// Changes only float_y_offset, which is used for drawing, so yPos and its clamp to the passage
// never feel the sway. A passer-by hangs still until passBy().
void GiantFishEnemy::bob() {
    if (role == Role::PasserBy && !isIn(SwimmingPast)) return;
    const Bob& motion = role == Role::Boss ? BossBob : PassingBob;
    advancePhase(float_sin, motion.step);
    float_y_offset = motion.height * std::sin(float_sin);
}

void GiantFishEnemy::roar() {
    SoundSystem::PlaySound("giant_fish_roar");
    mouthSprite->play(GiantFishMouthClip::Roar);
    roarBubbles();
}

void GiantFishEnemy::roarBubbles() {
    const auto within = [](double reach) -> double { return truncToInt(randomBetween(-reach, reach)); };
    const int count = 5 + randomInt(3);
    for (int bubble = 0; bubble < count; ++bubble) {
        level.topParticlesManager->pushParticle(
            WaterBigBubbleParticleSprite,
            {.at = position() + Point{MouthX + within(BubbleSpread.x), within(BubbleSpread.y)},
             .velocity = {0, -0.01},
             .picture = randomChance(70) ? 2 : 1,
             .phase = randomAngle(),
             .speed = 0.8 + 0.1 * randomInt(5),
             .delay = bubble * BubbleGapFrames + randomInt(4)});
    }
}

void GiantFishEnemy::shutMouth() {
    mouthSprite->play(GiantFishMouthClip::Shut);
}

// Asks whichever clip the mouth is showing, so the answer concerns a roar only between roar() and
// shutMouth().
bool GiantFishEnemy::isRoarOver() const {
    return mouthSprite->gfxHandleClip().isComplete();
}

void GiantFishEnemy::rumble(double power) const {
    level.camera->shake(power, true);
}

void GiantFishEnemy::enteringAnimation() {
    SoundSystem::PlaySound("swoosh");
    glide = {position(), {xPos + EntranceLength, yPos}, GlideSeconds, Easings::easeOutSine};
}

void GiantFishEnemy::lastPushAnimation() {
    SoundSystem::PlaySound("swoosh");
    shutMouth();
    glide = {position(), {VanishingX, yPos}, GlideSeconds, Easings::easeOutSine};
    stateFrames = 0;
}

void GiantFishEnemy::hitAnimation() {
    announceDefeat("DEFEAT_GIANT_FISH");
    eyeSprite->gfxHandleClip().showFrame(BeatenEye);
}

/// A touch never harms the fish, and it bites in every state.
void GiantFishEnemy::checkHeroCollisionDetection(Hero& hero) {
    if (role == Role::Boss && !dead && !hero.stunHandler.isJustStunned() && touches(hero)) hurtHero(hero);
}

void GiantFishEnemy::updateScreenPosition(const ScreenCamera& camera) {
    sprite->setPosition(camera.toScreen(xPos, yPos + float_y_offset));
    sprite->scaleX = DIRECTION == RIGHT ? -1 : 1;
    // Here, so that the blink of a late shot cannot bring it back.
    if (isIn(Gone)) sprite->visible = false;

    mouthSprite->updateScreenPosition();
    // Indexed by the tail's current picture, so FinXs needs an entry for each picture of the tail
    // clip.
    finSprite->x = FinXs[tailSprite->gfxHandleClip().currentFrame()];
    for (GameSprite* antenna : {backAntennaSprite, topAntennaSprite}) {
        antenna->gfxHandleClip().showFrame(truncToInt(antenna_frame) + 1);
    }
    if (role == Role::PasserBy) {
        // Taken out first, so that numChildren() no longer counts it and the index stays in range:
        // 0 if nothing else is there, otherwise 1.
        sprite->removeFromParent();
        Utils.backWorld->addChildAt(*sprite, std::min(PassingDepth, Utils.backWorld->numChildren()));
    }
}
