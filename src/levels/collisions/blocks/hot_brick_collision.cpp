/*
 * Runs a brick through a timed heat cycle that melting ends for good. Each update counts a frame
 * or waits for a clip, and when the phase is over performs End, which the rules turn into the next
 * state; entering a state plays its clip and restarts the count. Contact hurts only while the
 * brick glows. Once it is melting, update does nothing but release a few puffs.
 */
#include "levels/collisions/blocks/hot_brick_collision.hpp"

#include <utility>

#include "entities/hero.hpp"
#include "entities/particles/particles_manager.hpp"
#include "levels/level.hpp"
#include "sound_system.hpp"
#include "sprites/collisions/block_sprites.hpp"

namespace {

constexpr State Normal{"IS_NORMAL_STATE"};
constexpr State TurningOn{"IS_TURNING_ON_STATE"};
constexpr State WaitingToGlow{"IS_WAITING_TO_GLOW_STATE"};
constexpr State Glowing{"IS_GLOWING_STATE"};
constexpr State TurningOff{"IS_TURNING_OFF_STATE"};
constexpr State Melted{"IS_MELTED_STATE"};
constexpr Action End{"END_ACTION"};

constexpr std::pair<State, HotBrickClip> Clips[] = {
    {Normal, HotBrickClip::Normal}, {TurningOn, HotBrickClip::TurnOn},   {WaitingToGlow, HotBrickClip::Normal},
    {Glowing, HotBrickClip::Glow},  {TurningOff, HotBrickClip::TurnOff}, {Melted, HotBrickClip::Melt},
};

constexpr int PhaseFrames = 120;
constexpr int WarningFrames = 60;
constexpr int LateStartFrames = 130;
constexpr int PuffWait = 10;

}  // namespace

HotBrickCollision::HotBrickCollision(Level& level, double x, double y, BlockSize size, bool startsLate)
    : MeltingBlockCollision(level, x, y, size,
                            size == BlockSize::Big ? HotBigBrickCollisionSprite : HotSmallBrickCollisionSprite,
                            TileValue::Solid),
      puffsLeft(size == BlockSize::Big ? 3 : 2) {
    // A pixel larger all round, so that it reaches a cat that stands on it or leans against it.
    aabb = {-1, -1, WIDTH + 2, HEIGHT + 2};

    // Melted has no rule here, so End cannot lead out of it.
    stateMachine.setRules({{Normal, End, TurningOn},
                           {TurningOn, End, WaitingToGlow},
                           {WaitingToGlow, End, Glowing},
                           {Glowing, End, TurningOff},
                           {TurningOff, End, Normal}});
    for (const auto& [state, clip] : Clips) {
        stateMachine.setFunctionToState(state, [this, clip = clip] {
            sprite->play(clip);
            stateFrames = 0;
        });
    }
    stateMachine.setState(Normal);
    // This must follow setState, because the entry function zeroes the count. From -130 the first
    // Normal phase takes 250 updates instead of 120.
    if (startsLate) stateFrames = -LateStartFrames;
}

void HotBrickCollision::update() {
    if (isMelting()) return steam();
    // The two turning states last as long as their clips; the others last a number of frames, 60
    // for WaitingToGlow and 120 for Normal and Glowing.
    const bool isOver = stateMachine.isIn(TurningOn, TurningOff)
                            ? sprite->gfxHandleClip().isComplete()
                            : ++stateFrames >= (stateMachine.isIn(WaitingToGlow) ? WarningFrames : PhaseFrames);
    if (isOver) stateMachine.performAction(End);
}

void HotBrickCollision::checkEntitiesCollision() {
    if (stateMachine.isIn(Glowing) && touchesHero()) level.hero().hurt(getMidXPos(), getMidYPos());
}

void HotBrickCollision::reset() {
    // A melted brick stays melted through a reset.
    if (!isMelting()) stateMachine.setState(Normal);
}

void HotBrickCollision::startMelting() {
    SoundSystem::PlaySound("fire_freeze");
    // The cells are left solid, so the cooled brick still stands as a wall.
    stateMachine.setState(Melted);
}

void HotBrickCollision::steam() {
    if (puffsLeft == 0) return;
    // Frames without a puff cost nothing, so a big brick gives three in the end and a small one
    // two.
    if (const auto puff = nextPuff(PuffWait)) {
        level.topParticlesManager->pushParticle(VaporParticleSprite, *puff);
        --puffsLeft;
    }
}
