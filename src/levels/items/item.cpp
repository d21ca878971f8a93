/*
 * Gives pick-ups their common life: an optional Bonus hang over the cat, Standing, Collected and
 * Dead. The state machine calls the virtual animation methods when a state is entered, and
 * update() runs the matching frame step. Collect leads on from Standing alone, while End leaves
 * Bonus for Standing and Collected for Dead. A taken item is carried up by rise(), which keeps its
 * progress in members, so an item can rise only once.
 */
#include "levels/items/item.hpp"

#include <algorithm>
#include <utility>

#include "base/easings.hpp"
#include "entities/hero.hpp"
#include "entities/particles/particles_manager.hpp"
#include "game_utils/level_items.hpp"
#include "levels/cameras/screen_camera.hpp"
#include "levels/level.hpp"
#include "sound_system.hpp"
#include "sprites/items/item_sprites.hpp"
#include "utils.hpp"

namespace {

constexpr Action Collect{"COLLECTED_ACTION"};

constexpr double GotAlreadyAlpha = 0.6;

constexpr double Gravity = 0.2;
constexpr double BounceSpeed = 2;
constexpr int QuietFrames = 200;
constexpr int ShortestRestSeconds = 2;
constexpr int LongestRestSeconds = 4;

// The pictures of the hop, counted from 1.
constexpr int CrouchPicture = 2;
constexpr int FirstLandingPicture = 8;
constexpr int SecondLandingPicture = 12;

constexpr int BonusFrames = 47;

/// A taken item is stretched up to the first height, leaps to the second, and floats as far again.
constexpr double StretchHeight = 8;
constexpr double LeapHeight = 12;

/// The contact box follows the hop.
double boxTopAt(int picture) {
    // A lower value puts the box higher: it drops to 6 for the crouch and first landing, goes up
    // to -2 in the air between them, and is 4 otherwise.
    if (picture == CrouchPicture || picture == FirstLandingPicture) return 6;
    return picture > CrouchPicture && picture < FirstLandingPicture ? -2 : 4;
}

}  // namespace

Item::Item(Level& level, double x, double y, const SpriteDef& look, int index)
    : Entity(level, x, y, LEFT),
      index(index),
      got_already(LevelItems::HasItemBeenGot(index)),
      quietFramesLeft(QuietFrames) {
    WIDTH = HEIGHT = Size;
    wear(look);
    sprite->sendToBack();

    using namespace ItemState;
    stateMachine.setRules({{Standing, Collect, Collected}, {Collected, End, Dead}, {Bonus, End, Standing}});
    // The lambdas make virtual calls, so a derived class changes a state's entry by overriding and
    // need not register anything.
    stateMachine.setFunctionToState(Standing, [this] { standingAnimation(); });
    stateMachine.setFunctionToState(Collected, [this] { collectedAnimation(); });
    stateMachine.setFunctionToState(Bonus, [this] { bonusAnimation(); });
    stateMachine.setFunctionToState(Dead, [this] { deadAnimation(); });
}

void Item::update() {
    if (isIn(ItemState::Standing)) return updateStanding();
    if (isIn(ItemState::Collected)) return updateCollected();
    if (isIn(ItemState::Bonus)) return updateBonus();
}

void Item::updateScreenPosition(const ScreenCamera& camera) {
    placeSprite(camera);
    if (got_already) sprite->setAlpha(GotAlreadyAlpha);
    sprite->updateScreenPosition();
}

void Item::checkEntitiesCollision() {
    if (isTouchedByHero()) collected();
}

bool Item::isTouchedByHero() const {
    // A cat that has died in this frame takes nothing: a bottle would thaw the level that its fall needs frozen.
    return !level.hero().isDead() && touches(level.hero());
}

void Item::collected() {
    // Touches are tested every frame, but with no Collect rule outside Standing a repeated touch
    // changes nothing.
    stateMachine.performAction(Collect);
}

void Item::standingAnimation() {
    sprite->play(ItemClip::Stand);
}

void Item::updateStanding() {
    idle(ShortestRestSeconds, LongestRestSeconds);
    const int picture = shownClip().currentFrame() + 1;
    if (quietFramesLeft > 0) {
        --quietFramesLeft;
    } else if (isInsideSoundScreen()) {
        soundHop(picture);
    }
    aabb.y = boxTopAt(picture);

    yVel += Gravity;
    yPos += yVel;
    // Kept up with the fall, since rise() measures its heights from here.
    originalYPos = yPos;
    collideWithTiles();
}

void Item::soundHop(int picture) {
    // Waits for pictures 8 and 12 in turn. Once 8 has sounded only 12 will do, so a landing
    // picture that lasts several frames is heard once.
    if (picture != (awaitsSecondLanding ? SecondLandingPicture : FirstLandingPicture)) return;
    awaitsSecondLanding = !awaitsSecondLanding;
    soundImpact();
}

void Item::soundImpact() const {
    // With a SEA_LEVEL of 0 or less nothing counts as under water.
    const bool isUnderWater = Utils.SEA_LEVEL > 0 && yPos >= Utils.SEA_LEVEL;
    SoundSystem::PlaySound(isUnderWater ? SoundId("item_impact_water") : SoundId("item_impact"));
}

void Item::groundCollision() {
    // Only the first landing bounces. The next frame's gravity makes the speed -1.8, then -1.6 and
    // so on, which lifts the item about nine pixels.
    if (std::exchange(hasLanded, true)) return;
    if (quietFramesLeft == 0 && isInsideSoundScreen()) soundImpact();
    yVel = -BounceSpeed;
}

void Item::bonusAnimation() {
    bonusFrames = 0;
    sprite->play(ItemClip::Appear);
    SoundSystem::PlaySound("item_appear");
    level.particlesManager->itemSparkles(SparkleColor::Yellow, *this, centre() - position());
}

void Item::updateBonus() {
    xPos = level.hero().xPos;
    yPos = level.hero().yPos - BonusHeight;
    // End means Standing here, so the prize starts to fall from where it hangs and can be taken
    // only from then on.
    if (++bonusFrames >= BonusFrames) stateMachine.performAction(End);
}

void Item::collectedAnimation() {
    SoundSystem::PlaySound("bell_collected");
    sprite->play(ItemClip::Large);
    Utils.ItemCollected(index);
}

void Item::updateCollected() {
    if (rise({}) == 0) return;
    // End merely sets `dead` through deadAnimation(), so the item can still be used for the sound
    // and the puff.
    stateMachine.performAction(End);
    if (isInsideSoundScreen()) SoundSystem::PlaySound("item_pop");
    explode();
}

void Item::leapAnimation() {
    sprite->play(ItemClip::Tall);
}

// Call it once a frame with the same plan. With the default one, frames 1 to 6 crouch, frame 7
// goes up 8 pixels, and frame 8 would reach 16 but is set back to 12. The float then eases to 24,
// and the frame after it ends is the first to return 1.
int Item::rise(const Rise& plan) {
    ++phaseFrames;
    switch (risePhase) {
        case RisePhase::Crouch:
            if (phaseFrames < plan.crouchFrames) break;
            leapAnimation();
            enter(RisePhase::Leap);
            break;
        case RisePhase::Leap: leap(plan.leapSpeed); break;
        case RisePhase::Float:
            floatTime = std::min(floatTime + TIME_PER_FRAME, plan.floatSeconds);
            yPos = Easings::easeOutQuad(floatTime, originalYPos - LeapHeight, -LeapHeight, plan.floatSeconds);
            // The equality is reached exactly because std::min caps the time at floatSeconds.
            if (floatTime == plan.floatSeconds) enter(RisePhase::Top);
            break;
        case RisePhase::Top: return phaseFrames;
    }
    return 0;
}

void Item::leap(double leapSpeed) {
    yPos -= leapSpeed;
    // Get follows only from Tall, so a kind whose leapAnimation() shows another clip keeps that
    // clip.
    if (yPos <= originalYPos - StretchHeight && sprite->isSelected(ItemClip::Tall)) sprite->play(ItemClip::Get);
    if (std::abs(yPos - originalYPos) < LeapHeight) return;
    yPos = originalYPos - LeapHeight;
    enter(RisePhase::Float);
}

void Item::enter(RisePhase phase) {
    risePhase = phase;
    phaseFrames = 0;
}

void Item::explode(double dy) const {
    level.topParticlesManager->pushParticle(ItemExplosionParticleSprite, {.at = {centre().x, yPos + dy}});
}

bool Item::isInsideSoundScreen() const {
    return getAABB().intersects(level.camera->getCameraRect());
}
