/*
 * Adds a crouching set of states to the common cat. After the common update, the tile at the cat's
 * middle is compared with the current state, and a mismatch sends InsideHole or OutsideHole to the
 * state machine. The rules set up in the constructor turn these into state changes, whose
 * functions pick the clip and the creeping speed.
 */
#include "entities/small_cat_hero.hpp"

#include "sound_system.hpp"

using namespace HeroState;

namespace {

constexpr double CreepSpeed = 0.7;
constexpr double CreepFriction = 0.8;
/// It takes this long to squeeze in.
constexpr int SqueezeFrames = 10;

}  // namespace

SmallCatHero::SmallCatHero(const CatTraits& traits, Level& level, double x, double y, Direction direction)
    : Hero(traits, level, x, y, direction) {
    stateMachine.setRules({
        {Walking, HeroAction::InsideHole, WalkingHole},
        {Running, HeroAction::InsideHole, WalkingHole},
        {WalkingHole, HeroAction::OutsideHole, Walking},
        {WalkingHole, HeroAction::ZeroXVel, StandingHole},
        {WalkingHole, HeroAction::OppositeVel, TurningWalkingHole},
        {StandingHole, HeroAction::IncreaseVel, WalkingHole},
        {StandingHole, HeroAction::OppositeVel, TurningHole},
        {TurningWalkingHole, HeroAction::End, WalkingHole},
        {TurningHole, HeroAction::End, StandingHole},
    });
    stateMachine.setFunctionToState(StandingHole, [this] { sprite->play(HeroClip::StandHole); });
    stateMachine.setFunctionToState(WalkingHole, [this] { walkingHoleAnimation(); });
    for (State turning : {TurningHole, TurningWalkingHole}) {
        stateMachine.setFunctionToState(turning, [this] { sprite->play(HeroClip::TurnHole); });
    }
}

void SmallCatHero::update() {
    Hero::update();
    if (isIn(TurningHole, TurningWalkingHole)) {
        updateTurning();
    } else if (isIn(WalkingHole) && ++framesInHole < SqueezeFrames) {
        xVel = 0;
    }

    const bool inHole = tileAt(Size / 2, Size / 2) == TileValue::Hole;
    const bool crouching = isIn(StandingHole, WalkingHole, TurningHole, TurningWalkingHole);
    if (crouching && !inHole) {
        stateMachine.performAction(HeroAction::OutsideHole);
    } else if (!crouching && inHole) {
        // Must be 0 before WalkingHole begins, or a second hole would be entered without the
        // squeeze.
        framesInHole = 0;
        stateMachine.performAction(HeroAction::InsideHole);
    }
}

void SmallCatHero::levelCompleteAnimation() {
    Hero::levelCompleteAnimation();
    SoundSystem::PlaySound("cat_purr");
}

void SmallCatHero::walkingHoleAnimation() {
    sprite->play(HeroClip::WalkHole);
    x_friction = CreepFriction;
    MAX_X_VEL = CreepSpeed;
    xVel = 0;
}
