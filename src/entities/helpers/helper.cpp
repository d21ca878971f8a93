/*
 * Moves a companion by adding small pulls to its velocity and letting friction and the sea rule
 * shape the result. The state's work picks a goal and pulls toward it, and move then turns the
 * velocity into a position, so afterMove sees the final place of the frame. Hatching, following,
 * turning and leaving are handled here, and other states go to updateJob. The bob stays out of
 * yPos, so it does not disturb the steering or the sea rule.
 */
#include "entities/helpers/helper.hpp"

#include <algorithm>
#include <cmath>

#include "entities/hero.hpp"
#include "entities/particles/particles_manager.hpp"
#include "levels/cameras/screen_camera.hpp"
#include "levels/level.hpp"
#include "levels/scripts_manager.hpp"
#include "sprites/helpers/helper_sprites.hpp"
#include "utils.hpp"

using namespace HelperState;

namespace {

constexpr Action Turn{"TURN_ACTION"};

constexpr int HatchFrames = 60;
constexpr double BobSpeed = 0.05;
constexpr double BobHeight = 4;

/// From this far on, the pull is a whole pixel per frame.
constexpr double FullPullDistance = 160;
constexpr double SettleDistance = 16;
// Under a steady pull p the speed tends to 9p, since (9p + p) * 0.9 = 9p. A full pull would give 9
// and is cut to TopSpeed, while the pull of 0.5 at a distance of 80 allows 4.5.
constexpr double Friction = 0.9;
constexpr double TopSpeed = 5;
/// Slower than this, it is only drifting.
constexpr double FlightSpeed = 0.5;
constexpr double SeaClearance = 8;

constexpr double FarewellOffset = 3 * TileSize;
constexpr double FarewellLean = 8;
constexpr double HalfBody = 8;
constexpr double CopyAlpha = 0.25;

}  // namespace

Helper::Helper(Level& level, const SpriteDef& look, SeaRule seaRule, Reach reach)
    : Entity(level, level.scriptsManager->initialXPos, level.scriptsManager->initialYPos, RIGHT),
      seaRule(seaRule),
      reach(reach),
      topSprite(look, *Utils.topWorld) {
    wear(look);
    Helper::setInvisible();

    // No rule here leads into Egg or FlyingAway: HelpersManager sets those two states directly.
    stateMachine.setRules({{Egg, End, TargetingHero}, {TargetingHero, Turn, Turning}, {Turning, End, TargetingHero}});
    stateMachine.setFunctionToState(Egg, [this] {
        // The last clip of the sprite is the egg, so the clips of every kind must end with it.
        sprite->play(sprite->numClips());
        stateFrames = 0;
        float_y = 0;
    });
    playOnEnter(TargetingHero, HelperClip::Fly);
    playOnEnter(Turning, HelperClip::Turn);
    playOnEnter(FlyingAway, HelperClip::Fly);
    stateMachine.setState(TargetingHero);
}

void Helper::playOnEnter(State state, ClipNumber clip) {
    stateMachine.setFunctionToState(state, [this, clip] { sprite->play(clip); });
}

void Helper::update() {
    advancePhase(float_y, BobSpeed);
    offset_y = BobHeight * std::sin(float_y);
    updateState();
    act();
    move();
    afterMove();
}

void Helper::updateState() {
    if (isIn(Egg)) return updateEgg();
    if (isIn(TargetingHero)) return updateFollowing();
    if (isIn(Turning)) return updateTurning();
    if (isIn(FlyingAway)) return flyAway();
    updateJob();
}

void Helper::updateEgg() {
    // Hatches on the 60th frame, unless the kind's act changes the count in the meantime, as the
    // ghost's can.
    if (++stateFrames >= HatchFrames) {
        level.particlesManager->eggExplosion(position());
        stateMachine.performAction(End);
    }
    followHero();
}

void Helper::updateFollowing() {
    followHero();
    // Once it has set off on a job, it must not turn with the cat in the same frame.
    if (startJob()) return;
    if (DIRECTION != (ADAPT_DIRECTION ? flightDirection() : level.hero().DIRECTION)) stateMachine.performAction(Turn);
}

void Helper::updateTurning() {
    followHero();
    // The direction flips when the clip has ended, and not before. If the cat turns again
    // meanwhile, the next frame of following starts another turn.
    if (!shownClip().isComplete()) return;
    changeDirection();
    stateMachine.performAction(End);
}

Direction Helper::flightDirection() const {
    if (std::abs(xVel) <= FlightSpeed) return DIRECTION;
    return xVel < 0 ? LEFT : RIGHT;
}

Point Helper::followPoint() const {
    const Hero& hero = level.hero();
    return {hero.DIRECTION == RIGHT ? hero.xPos - TileSize : hero.xPos + hero.WIDTH + TileSize, hero.yPos - TileSize};
}

void Helper::followHero() {
    // ADAPT_DIRECTION ends on arrival and not on the way, so the helper does not fly backward to a
    // cat that faces the other way.
    if (settleAt(followPoint())) ADAPT_DIRECTION = false;
}

void Helper::flyAway() {
    const Hero& hero = level.hero();
    settleAt({hero.xPos + FarewellOffset + sign(hero.DIRECTION) * FarewellLean, hero.yPos - Utils.HEIGHT});
}

// Within 16 pixels it gets no pull and coasts on friction, so it comes to rest near the goal and
// not exactly on it.
bool Helper::settleAt(Point goal) {
    if (distance(position(), goal) <= SettleDistance) return true;
    steerToward(goal);
    return false;
}

void Helper::steerToward(Point goal, double leastPull) {
    // leastPull must not exceed 1, as std::clamp needs its lower bound to be no greater than its
    // upper one.
    const double pull = std::clamp(distance(position(), goal) / FullPullDistance, leastPull, 1.0);
    const double angle = getAngle(goal - position());
    xVel += std::cos(angle) * pull;
    yVel += std::sin(angle) * pull;
}

double Helper::getAngle(Point offset) {
    // Every helper aims a pixel to the left of its mark.
    return std::atan2(offset.y, offset.x - 1);
}

void Helper::move() {
    // The limit holds for each axis by itself, so a diagonal flight can reach about 7.
    xVel = std::clamp(xVel * Friction, -TopSpeed, TopSpeed);
    yVel = std::clamp(yVel * Friction, -TopSpeed, TopSpeed);
    integratePosition();
    // A SEA_LEVEL of 0 means that there is no surface.
    if (Utils.SEA_LEVEL != 0) keepToSeaRule();
}

void Helper::keepToSeaRule() {
    // 1 while the surface is beneath the helper, and -1 while it is overhead.
    const int toSurface = IS_IN_WATER ? -1 : 1;
    // Negative while the helper is on its own side, above or below. With the surface at 200, a
    // helper in the air at 195 gets -5, which is inside the clearance of 8, and is put back to
    // 192. One under water at 204 gets -4 and is put at 208.
    const double pastSurface = (yPos - Utils.SEA_LEVEL) * toSurface;
    if (seaRule == SeaRule::Dive && level.hero().IS_IN_WATER != IS_IN_WATER) {
        // On its way to the cat's side it counts as crossed only 8 pixels past the surface. That
        // is just where the clearance of the new side would hold it, so it does not jump on the
        // next frame.
        if (pastSurface < SeaClearance) return;
        IS_IN_WATER = !IS_IN_WATER;
        splash();
    } else if (pastSurface >= -SeaClearance) {
        yPos = Utils.SEA_LEVEL - toSurface * SeaClearance;
        if (seaRule != SeaRule::Skim) yVel = 0;
    }
}

void Helper::splash() {
    level.particlesManager->pushParticle(SplashParticleSprite, {.at = {xPos, static_cast<double>(Utils.SEA_LEVEL)}});
}

bool Helper::isDistantFromHero() const {
    return distance(position(), level.hero().midPoint()) > reach.leash;
}

bool Helper::isInReach(Point spot, Point middle) const {
    return distance(position(), spot) <= reach.ACTION_RADIUS &&
           distance(level.hero().midPoint(), middle) <= reach.heroRadius;
}

bool Helper::isOutOfDepth(double y) const {
    return seaRule != SeaRule::Dive && Utils.SEA_LEVEL != 0 && y > Utils.SEA_LEVEL;
}

void Helper::updateScreenPosition(const ScreenCamera& camera) {
    Entity::updateScreenPosition(camera);
    sprite->setPosition(camera.toScreen(xPos, yPos + offset_y));
    // Comes before the copy is made, which takes over this position.
    showThroughScenery(*sprite, topSprite);
}

void Helper::showThroughScenery(const GameSprite& original, GameSprite& copy) const {
    copy.visible = original.visible && isHidden();
    if (!copy.visible) return;
    copy.setAlpha(CopyAlpha);
    copy.setPosition(original.position());
    copy.gfxHandle().scaleX = original.gfxHandle().scaleX;
    copy.hold(original.frame(), original.gfxHandleClip().currentFrame() + 1);
    copy.updateScreenPosition();
}

bool Helper::isHidden() const {
    // One corner in a filled tile is enough, so the copy already shows while the helper is partly
    // covered.
    for (const double dx : {-HalfBody, HalfBody}) {
        for (const double dy : {-HalfBody, HalfBody}) {
            if (tileAt(dx, dy) != TileValue::Empty) return true;
        }
    }
    return Utils.IS_DARK;
}
