/*
 * Swims a fish along its path by building up thrust, so that it glides on past a turn instead of
 * stopping dead. Each frame `update` runs the step for the current state, sets the fin beat from
 * the resulting drift, caps the speed and moves. The height is then written from a sine wave
 * around `originalYPos`, and tiles are checked last, against the final position.
 */
#include "entities/enemies/sea_fish_enemy.hpp"

#include <algorithm>
#include <cmath>

#include "entities/particles/particles_manager.hpp"
#include "levels/level.hpp"
#include "sprites/enemies/fish_sprites.hpp"

using namespace EnemyState;

namespace {

constexpr double Thrust = 0.03;
constexpr double TopSpeed = 1;
/// What the first stroke after a turn leaves of the glide.
constexpr double FirstStrokeDrag = 0.8;
constexpr double BobStep = 0.1;
constexpr double BobHeight = 1.5;

constexpr double HurriedBeat = 0.25;
constexpr double EasyBeat = 0.5;
constexpr double BeatHurry = 0.02;
constexpr double BeatEase = 0.01;

}  // namespace

SeaFishEnemy::SeaFishEnemy(Level& level, const EnemyRecord& record) : SeaFishEnemy(level, record, SeaFishEnemySprite) {}

// The first clip of the look is taken as the swim, and `swimClip` only refers to it, so the look
// must outlive the fish.
SeaFishEnemy::SeaFishEnemy(Level& level, const EnemyRecord& record, const SpriteDef& look)
    : Enemy(level, record), swimClip(*look.clips.begin()) {
    WIDTH = 16;
    HEIGHT = 10;
    aabb = {0, -3, 16, 14};
    aabbPhysics = {0, -3, 16, 10};
    wear(look);

    stateMachine.setRules({{Walking, EnemyAction::Turn, Turning}, {Turning, EnemyAction::End, Walking}});
    knockOutFrom({Walking, Turning});
    onEnter(Walking, &SeaFishEnemy::walkingAnimation);
    playOnEnter(Turning, FishClip::Turn);
    stateMachine.setState(Walking);
}

void SeaFishEnemy::update() {
    Enemy::update();
    updateState();
    updateFinBeat();
    xVel = std::clamp(xVel, -TopSpeed, TopSpeed);
    integratePosition();

    // The wave stops for a knocked-out fish, and its height is no longer overwritten.
    if (!isIn(Hit)) advancePhase(swayPhase, BobStep);
    if (isIn(Walking, Turning)) yPos = originalYPos + std::sin(swayPhase) * BobHeight;
    collideWithTiles();
}

void SeaFishEnemy::updateState() {
    if (isIn(Walking)) return swim();
    if (isIn(Turning)) return turnAfterClip();
    if (isIn(Hit) && updateKnockOut() && sprite->visible) {
        level.particlesManager->createBubble({DIRECTION == LEFT ? xPos : xPos + WIDTH, yPos});
    }
}

void SeaFishEnemy::swim() {
    xVel += sign(DIRECTION) * Thrust;
    if (isAtPathEnd()) stateMachine.performAction(EnemyAction::Turn);
}

// A fish still gliding the old way after a turn beats faster, as a smaller factor shortens each
// picture. At 0.8 backwards, 27 strokes of 0.03 pass before it moves forwards again.
void SeaFishEnemy::updateFinBeat() {
    const bool isDriftingBackwards = xVel * sign(DIRECTION) < 0;
    speed_multiplier =
        std::clamp(speed_multiplier + (isDriftingBackwards ? -BeatHurry : BeatEase), HurriedBeat, EasyBeat);
}

void SeaFishEnemy::updateScreenPosition(const ScreenCamera& camera) {
    Enemy::updateScreenPosition(camera);
    if (!sprite->isSelected(FishClip::Swim)) return;
    // Durations are scaled from the untouched clip definition, so the factor does not compound
    // from frame to frame.
    for (int picture = 0; const double seconds : swimClip.durations) {
        shownClip().setFrameDuration(picture++, seconds * speed_multiplier);
    }
}

void SeaFishEnemy::walkingAnimation() {
    sprite->showFrame(FishClip::Swim);
    xVel *= FirstStrokeDrag;
}

void SeaFishEnemy::hitAnimation() {
    sprite->play(FishClip::Hurt);
}
