/*
 * Carries a swimmer through a leap in stages: Walking, Diving, Jumping, SubDiving and back to
 * Walking. While it swims, SeaFishEnemy moves it and this class only watches for a cat in reach.
 * On entry to a stage a handler sets the speed, anchor or clock that the stage's own method then
 * uses each frame, and that method performs End to pass control on. The stages measure height
 * against originalYPos, the swimming line.
 */
#include "entities/enemies/jumper_enemy.hpp"

#include <algorithm>
#include <cmath>

#include "base/easings.hpp"
#include "entities/hero.hpp"
#include "entities/particles/particles_manager.hpp"
#include "levels/level.hpp"
#include "sound_system.hpp"
#include "sprites/enemies/fish_sprites.hpp"
#include "utils.hpp"

using namespace EnemyState;

// The enemy keeps only a reference to its Kind, so a Kind has to outlive it, as the two namespace
// constants below do.
struct JumperEnemy::Kind {
    const SpriteDef& sprite;
    const SpriteDef& splash;
    /// How far ahead it notices the cat.
    double sight;
    /// Helpers may aim at it right up to the edge of the view.
    bool isTargetAtEdge = false;
    /// A reset breaks off its leap.
    bool restarts = false;
    /// The level in which its leap is a short one.
    int shortLeapLevel = 0;
};

namespace {

constexpr JumperEnemy::Kind SeaJumperFishEnemy{
    .sprite = SeaJumperFishEnemySprite, .splash = SplashParticleSprite, .sight = 48, .isTargetAtEdge = true};
constexpr JumperEnemy::Kind FlameJumperEnemy{.sprite = FlameJumperEnemySprite,
                                             .splash = SplashLavaParticleSprite,
                                             .sight = 72,
                                             .restarts = true,
                                             .shortLeapLevel = 33};

constexpr State Diving{"IS_DIVING_STATE"};
constexpr State SubDiving{"IS_SUB_DIVING_STATE"};

constexpr StateMachine::Rule LeapRules[] = {
    {Walking, EnemyAction::Jump, Diving},
    {Diving, EnemyAction::End, Jumping},
    {Jumping, EnemyAction::End, SubDiving},
    {SubDiving, EnemyAction::End, Walking},
};

/// It leaps at a cat whose top is this far above its own.
constexpr double LowestPrey = 16;
// Both bounds are included: for a fish at y 200, a cat whose top lies from 136 to 184 is in reach.
constexpr double HighestPrey = 64;

constexpr double LeapRadius = 24;
constexpr double ShortLeapRadius = 16;
// A radius of 24 gives a leap 48 long and 96 high, and the short radius of 16 gives 32 by 64.
constexpr double LeapHeightInRadii = 4;
constexpr double LeapSeconds = 1.5;

constexpr double DiveSpeed = 1;
constexpr double PlungeSpeed = 0.5;
constexpr double Buoyancy = 0.05;
constexpr double SettlePull = 0.025;

}  // namespace

// Any type other than FlameJumper gets the sea fish's Kind.
JumperEnemy::JumperEnemy(Level& level, const EnemyRecord& record)
    : JumperEnemy(level, record, record.type == EnemyType::FlameJumper ? FlameJumperEnemy : SeaJumperFishEnemy) {}

JumperEnemy::JumperEnemy(Level& level, const EnemyRecord& record, const Kind& kind)
    : SeaFishEnemy(level, record, kind.sprite),
      kind(kind),
      jump_radius(Utils.CurrentLevel == kind.shortLeapLevel ? ShortLeapRadius : LeapRadius) {
    stateMachine.setRules(LeapRules);
    knockOutFrom({Diving, Jumping, SubDiving});
    onEnter(Diving, &JumperEnemy::divingAnimation);
    onEnter(Jumping, &JumperEnemy::jumpAnimation);
    onEnter(SubDiving, &JumperEnemy::subDivingAnimation);
}

bool JumperEnemy::isInsideInnerScreen() const {
    return kind.isTargetAtEdge ? isWithinView(0) : Enemy::isInsideInnerScreen();
}

void JumperEnemy::reset() {
    Enemy::reset();
    if (kind.restarts) stateMachine.setState(Walking);
}

void JumperEnemy::updateState() {
    if (isIn(Diving)) return dive();
    if (isIn(Jumping)) return leap();
    if (isIn(SubDiving)) return resurface();

    // Noted before the base update, which may itself change the state, so a leap starts only from
    // a frame that began with swimming.
    const bool wasSwimming = isIn(Walking);
    SeaFishEnemy::updateState();
    if (wasSwimming && isHeroInReach()) stateMachine.performAction(EnemyAction::Jump);
}

bool JumperEnemy::isHeroInReach() const {
    const double ahead = heroAhead();
    const double above = yPos - level.hero().yPos;
    const bool isNearPath = xPos + WIDTH <= path_end_x || xPos >= path_start_x;
    return ahead > 0 && ahead < kind.sight && above >= LowestPrey && above <= HighestPrey && isNearPath;
}

// Here and in `resurface` the velocity moves it twice a frame: once now and once with every fish's move.
void JumperEnemy::dive() {
    // The speed starts at 1 downward and loses 0.05 a frame, so it sinks for about 20 frames, then
    // rises faster and faster until it is back at the swimming line.
    yVel -= Buoyancy;
    yPos += yVel;
    if (yPos <= originalYPos) stateMachine.performAction(EnemyAction::End);
}

void JumperEnemy::leap() {
    ease_tick = std::min(ease_tick + TIME_PER_FRAME, LeapSeconds);
    const double angle = Easings::linear(ease_tick, 0, Pi, LeapSeconds);
    // The angle runs evenly from 0 to Pi, so the cosine carries the centre from one radius behind
    // the anchor to one radius ahead. Halfway, at 0.75 seconds, the sine is 1 and the fish is at
    // its highest.
    xPos = jump_anchor_x - sign(DIRECTION) * std::cos(angle) * jump_radius - WIDTH / 2;
    yPos = originalYPos - std::sin(angle) * jump_radius * LeapHeightInRadii;
    // The clock is capped at exactly LeapSeconds, so the last frame lands on the swimming line
    // before the stage ends.
    if (ease_tick < LeapSeconds) return;
    splash();
    stateMachine.performAction(EnemyAction::End);
}

void JumperEnemy::resurface() {
    // It bobs: buoyancy turns the plunge of 0.5 into a rise after about 10 frames, and once past
    // the line a pull half as strong brings it down again.
    yVel += isSettling ? SettlePull : -Buoyancy;
    yPos += yVel;
    if (!isSettling) {
        // The change takes effect in the next frame, while the fish is still moving up, so it
        // overshoots the line before it settles.
        isSettling = yPos <= originalYPos;
    } else if (yPos >= originalYPos) {
        stateMachine.performAction(EnemyAction::End);
    }
}

void JumperEnemy::splash() {
    if (isInsideScreen()) SoundSystem::PlaySound("water_splash");
    // The splash is drawn at sea level, whatever the fish's own height.
    level.particlesManager->pushParticle(kind.splash, {.at = Point(centre().x, Utils.SEA_LEVEL)});
}

void JumperEnemy::divingAnimation() {
    xVel = 0;
    yVel = DiveSpeed;
}

void JumperEnemy::jumpAnimation() {
    sprite->play(FishClip::Jump);
    stop();
    // One radius ahead of the centre, so the curve begins where the fish is: from x 100, facing
    // right with radius 24, the anchor is 124 and it lands at 148.
    jump_anchor_x = centre().x + sign(DIRECTION) * jump_radius;
    ease_tick = 0;
    splash();
}

void JumperEnemy::subDivingAnimation() {
    sprite->showFrame(FishClip::Swim);
    yVel = PlungeSpeed;
    isSettling = false;
}
