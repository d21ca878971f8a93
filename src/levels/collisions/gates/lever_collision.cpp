/*
 * Turns the hero's walk across a lever into a swing of the handle and a message to the gates of
 * the same id. The side decides whether the lever is on, and it changes at the start of a swing;
 * the state machine tells whether the handle is resting, swinging or locked. push sets the side,
 * starts the swing and then tells the manager, and update ends the swing when its clip is
 * complete. The timed kind counts the frames that it rests on and goes back through the same push.
 */
#include "levels/collisions/gates/lever_collision.hpp"

#include "entities/hero.hpp"
#include "levels/cameras/screen_camera.hpp"
#include "levels/collisions/collisions_manager.hpp"
#include "levels/level.hpp"
#include "sound_system.hpp"
#include "sprites/collisions/gate_sprites.hpp"
#include "utils.hpp"

using namespace LeverState;

namespace {

constexpr Action End{"END_ACTION"};

struct LeverLook {
    const SpriteDef& body;
    const SpriteDef& knob;
    double width;
    /// Where the knob is with the handle on the right. On the left it is at the lever's edge.
    Point rightKnob;
};

/// In the order of `LeverKind`.
constexpr LeverLook Looks[] = {
    {LeverCollisionSprite, LeverKnobCollisionSprite, 32, {23, 4}},
    {BigLeverCollisionSprite, LeverBigKnobCollisionSprite, 42, {30, 5}},
    {LeverTimedCollisionSprite, LeverTimedKnobCollisionSprite, 32, {23, 4}},
};

/// The same for all, so the right end of a big lever is out of reach.
constexpr Rect ContactBox{0, -2, 32, 20};

constexpr int WarningFrames = 60;
constexpr int ShakeStepFrames = 3;
constexpr double ShakeDistance = 2;
constexpr int LastSwingPicture = 3;

const LeverLook& lookOf(LeverKind kind) {
    return Looks[static_cast<int>(kind)];
}

LeverClip clipFrom(Direction side) {
    return side == LEFT ? LeverClip::FromLeft : LeverClip::FromRight;
}

/// A long rest and a short twinkle, which all knobs make together.
int knobPictureAt(int frame) {
    constexpr int Rest = 25;
    constexpr int Twinkle = 6;
    const int beat = frame % (Rest + 2 * Twinkle);
    // The beat repeats after 37 frames: 0 to 24 show picture 1, 25 to 30 picture 2 and 31 to 36
    // picture 3.
    return beat < Rest ? 1 : 2 + (beat - Rest) / Twinkle;
}

}  // namespace

LeverCollision::LeverCollision(Level& level, double x, double y, LeverKind kind, Direction offSide, int id)
    : Collision(level, x, y), kind(kind), ID(id), offSide(offSide), leverKnobSprite(lookOf(kind).knob), side(offSide) {
    WIDTH = lookOf(kind).width;
    HEIGHT = ContactBox.height;
    aabb = ContactBox;
    wear(lookOf(kind).body, *Utils.world);
    Utils.world->addChild(leverKnobSprite);

    // Only the swings have a rule for End, so update may send it at rest or when locked without
    // effect. No rule leads out of Locked.
    stateMachine.setRules({{SwitchingRight, End, Right}, {SwitchingLeft, End, Left}});
    for (const State state : {Left, Right}) stateMachine.setFunctionToState(state, [this] { rest(); });
    for (const State state : {SwitchingLeft, SwitchingRight})
        stateMachine.setFunctionToState(state, [this] { swing(); });
    stateMachine.setState(side == LEFT ? Left : Right);
}

void LeverCollision::update() {
    if (sprite->gfxHandleClip().isComplete()) stateMachine.performAction(End);
}

void LeverCollision::checkEntitiesCollision() {
    if (stateMachine.isIn(Locked)) return;
    const bool isHeroRight = level.hero().centre().x > getMidXPos();
    const bool hasCrossed = isHeroRight != IS_HERO_RIGHT;
    // Kept up to date even out of reach, so that a hero who passes over the lever and touches it
    // afterwards does not count as crossing.
    IS_HERO_RIGHT = isHeroRight;
    const Direction heroSide = isHeroRight ? RIGHT : LEFT;
    if (hasCrossed && heroSide != side && touchesHero()) push(heroSide);
}

void LeverCollision::updateScreenPosition(const ScreenCamera& camera) {
    Collision::updateScreenPosition(camera);
    leverKnobSprite.visible = isOn() && isResting();
    leverKnobSprite.setPosition(sprite->position() + knobOffset(side));
    leverKnobSprite.gfxHandleClip().showFrame(knobPictureAt(level.collisionsManager->framesRun()));
}

void LeverCollision::push(Direction newSide) {
    // Set first, because swing and isOn both read it.
    side = newSide;
    // The swing comes first, because a gate that opens may lock this very lever.
    stateMachine.setState(side == LEFT ? SwitchingLeft : SwitchingRight);
    isOn() ? level.collisionsManager->openGate(ID) : level.collisionsManager->closeGate(ID);
}

Point LeverCollision::knobOffset(Direction handle) const {
    const Point right = lookOf(kind).rightKnob;
    return handle == RIGHT ? right : Point{0, right.y};
}

void LeverCollision::rest() {
    sprite->hold(clipFrom(side));
}

void LeverCollision::swing() {
    SoundSystem::PlaySound("lever");
    // A swing to the right plays the clip that starts from the left, where the handle was resting.
    sprite->showFrame(clipFrom(opposite(side)));
    sprite->gfxHandleClip().playFrom(firstSwingPicture());
}

TimedLeverCollision::TimedLeverCollision(Level& level, double x, double y, Direction offSide, int id, int max_time)
    : LeverCollision(level, x, y, LeverKind::Timed, offSide, id),
      max_time(max_time),
      knobOffImage("leverKnobOffAnim_a"_sprites) {
    knobOffImage.visible = false;
    Utils.world->addChild(knobOffImage);
}

void TimedLeverCollision::update() {
    time = isResting() && isOn() ? time + 1 : 0;
    // With a max_time of 300 the lever shakes from 240 and springs back at 300. push runs while
    // time is still 300, so firstSwingPicture sees the warning and starts at the last picture.
    if (time > 0 && time >= max_time) push(offSide);
    LeverCollision::update();
}

void TimedLeverCollision::updateScreenPosition(const ScreenCamera& camera) {
    LeverCollision::updateScreenPosition(camera);
    knobOffImage.setPosition(sprite->position() + knobOffset(opposite(offSide)));
    if (isResting() && isShaking() && level.collisionsManager->framesRun() / ShakeStepFrames % 2 == 1) {
        // The base call places the knob anew each time, so the shift does not add up. It is on for
        // three frames and off for three.
        sprite->x += ShakeDistance;
        leverKnobSprite.x += ShakeDistance;
    }
}

void TimedLeverCollision::lockLever() {
    stateMachine.setState(Locked);
    // The usual knob hides because Locked is not a resting state, and this picture appears at the
    // handle's on side.
    knobOffImage.visible = true;
}

int TimedLeverCollision::firstSwingPicture() const {
    // A wound-up spring snaps the handle over.
    return isShaking() ? LastSwingPicture : 1;
}

bool TimedLeverCollision::isShaking() const {
    return time > 0 && time >= max_time - WarningFrames;
}
