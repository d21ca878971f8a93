/*
 * Takes a hanging spike through standing, shaking, falling and destroyed. The check against the
 * cat starts the shake and ends a fall that hits it, while update moves the spike and ends the
 * other steps by time or by the tile it reaches. One action, End, drives each of these changes, so
 * its effect depends on the current state. Destroyed has no rule leading out; reset gets back to
 * Standing by setting the state directly.
 */
#include "levels/collisions/hazards/icicle_collision.hpp"

#include "entities/hero.hpp"
#include "entities/particles/particles_manager.hpp"
#include "game_utils/random.hpp"
#include "levels/level.hpp"
#include "levels/level_data.hpp"
#include "sound_system.hpp"
#include "sprites/collisions/hazard_sprites.hpp"
#include "utils.hpp"

namespace {

constexpr State Standing{"IS_STANDING_STATE"};
constexpr State Shaking{"IS_SHAKING_STATE"};
constexpr State Falling{"IS_FALLING_STATE"};
constexpr State Destroyed{"IS_DESTROYED_STATE"};
constexpr Action End{"END_ACTION"};

/// It goes by where the cat will be this many frames on.
constexpr int LookAheadFrames = 16;
constexpr double Reach = 5 * TileSize;
constexpr double DeepestReach = 8 * TileSize;
/// In this boss's arena only the icicle right above the cat comes down.
constexpr int ArenaLevel = 32;
constexpr double ArenaReach = TileSize;

constexpr int ShakeStepFrames = 3;
constexpr int ShakeSteps = 12;
constexpr double FallSpeed = 4;

constexpr Point ChipOrigin{7, 6};
constexpr int Chips = 4;
constexpr double ExtraChipPercent = 20;
constexpr double ChipSpread = 1.2;
constexpr double ChipFriction = 0.96;

}  // namespace

IcicleCollision::IcicleCollision(Level& level, double x, double y, IcicleKind kind)
    : Collision(level, {x, y, 13, 12}), kind(kind) {
    wear(kind == IcicleKind::Ice ? BigIcycleCollisionSprite : BigRockIcycleCollisionSprite, *Utils.topWorld);

    stateMachine.setRules({{Standing, End, Shaking}, {Shaking, End, Falling}, {Falling, End, Destroyed}});
    stateMachine.setFunctionToState(Standing, [this] { sprite->visible = true; });
    stateMachine.setFunctionToState(Shaking, [this] {
        sprite->gfxHandleClip().showFrame(1);
        // The count has to start from 0 again, because a spike that has been reset can shake more
        // than once.
        shakeFrames = 0;
    });
    stateMachine.setFunctionToState(Destroyed, [this] { shatter(); });
    stateMachine.setState(Standing);
}

void IcicleCollision::update() {
    if (stateMachine.isIn(Shaking)) return shake();
    if (stateMachine.isIn(Falling)) return fall();
    if (kind == IcicleKind::Ice && sprite->gfxHandleClip().isComplete()) glint();
}

void IcicleCollision::checkEntitiesCollision() {
    if (stateMachine.isIn(Standing) && isHeroComing()) {
        stateMachine.performAction(End);
    } else if (stateMachine.isIn(Falling) && touchesHero()) {
        level.hero().hurt(getMidXPos(), getMidYPos());
        stateMachine.performAction(End);
    }
}

void IcicleCollision::reset() {
    Collision::reset();
    stateMachine.setState(Standing);
}

// Since y grows downward, the cat must be lower than the spike, by less than eight tiles. Sideways
// the test uses a predicted x: at a speed of 3 the cat counts as 48 pixels further on, so one that
// runs toward the spike sets it off earlier.
bool IcicleCollision::isHeroComing() const {
    const Hero& hero = level.hero();
    const double ahead = hero.centre().x + hero.xVel * LookAheadFrames;
    const double reach = Utils.CurrentLevel == ArenaLevel ? ArenaReach : Reach;
    return std::abs(ahead - getMidXPos()) < reach && hero.yPos > yPos && hero.yPos - yPos < DeepestReach;
}

void IcicleCollision::glint() {
    const int secondsToWait = roundToInt(randomBetween(2, 5));
    sprite->gfxHandleClip().setFrameDuration(0, secondsToWait);
    sprite->gfxHandleClip().playFrom(1);
}

void IcicleCollision::shake() {
    if (++shakeFrames % ShakeStepFrames != 0) return;
    SoundSystem::PlaySound("ice_shake");
    // The spike swaps between one pixel right and one pixel left of its origin, right first. The
    // twelfth and last step is a left one, so the fall starts at originalXPos - 1.
    xPos = originalXPos + (xPos <= originalXPos ? 1 : -1);
    if (shakeFrames >= ShakeSteps * ShakeStepFrames) stateMachine.performAction(End);
}

void IcicleCollision::fall() {
    yPos += FallSpeed;
    // The tile is looked up after the move and at the body's centre, so the tip may already be
    // inside the ground. Any value but Empty ends the fall.
    if (level.levelData->getTileValueAt(body().centre()) == TileValue::Empty) return;
    if (isInsideScreen()) SoundSystem::PlaySound("ice_impact");
    stateMachine.performAction(End);
}

void IcicleCollision::shatter() {
    sprite->visible = false;
    const int count = randomChance(ExtraChipPercent) ? Chips + 1 : Chips;
    for (int index = 0; index < count; ++index) {
        // To the right and to the left in turn, each further than the last.
        const int way = index % 2 == 0 ? 1 : -1;
        // A later chip can fly wider: index 3 goes left at 1.2 * 3.5 = 4.2 times its random
        // factor. The negative y velocity throws them upward first.
        level.particlesManager->pushParticle(
            kind == IcicleKind::Ice ? IceParticleSprite : RockParticleSprite,
            {.at = position() + ChipOrigin,
             .velocity = {way * ChipSpread * randomUnit() * (index + 0.5), -randomBetween(1, 6)},
             .friction = ChipFriction,
             .picture = 1 + index % 2});
    }
}
