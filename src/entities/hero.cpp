/*
 * Holds the parts of the cat that lie outside movement: how it is set up, forced into a state,
 * swapped for another cat, hurt, and ended. A hit first has to pass shrugsOff(); it then stuns the
 * cat, or ends the game if the stars of an earlier stun are still there. Both outcomes go through
 * setState(), which refuses once the cat is dead or has finished. hurt() stores the hit point
 * before it changes the state, because the entry of the stun reads it to choose the recoil.
 */
#include "entities/hero.hpp"

#include "entities/game_over_fall.hpp"
#include "entities/particles/particles_manager.hpp"
#include "levels/cameras/screen_camera.hpp"
#include "levels/level.hpp"
#include "sound_system.hpp"
#include "utils.hpp"

using namespace HeroState;

namespace {

/// The cat cannot be hit again so soon by anything, or so soon by the same thing.
constexpr int AnySourceGuardMs = 50;
constexpr int SameSourceGuardMs = 750;

constexpr int HitFreezeFrames = 8;
constexpr int HitShake = 6;
constexpr int PenaltySeconds = 5;

}  // namespace

// The hit clock starts at creation and lastEnemyHurt starts at 0, the serial of a hazard, so a new
// cat ignores hazards for 750 ms and other sources for 50 ms.
Hero::Hero(const CatTraits& traits, Level& level, double x, double y, Direction direction)
    : Entity(level, x, y, direction), stunHandler(*this, traits.stun_y_offset), traits(traits), lastStun(getTimer()) {
    WIDTH = HEIGHT = Size;
    aabbPhysics = traits.tileBox;
    aabb = ContactBoxes{}.ground;
    wear(traits.sprite);
    buildStateMachine();
    stateMachine.setState(Standing);
}

// Defined here because the header merely declares GameOverFall, and the unique_ptr needs the whole
// type to delete it.
Hero::~Hero() = default;

void Hero::updateFreeze() {
    if (gameOverFall) gameOverFall->update();
}

void Hero::updateScreenPosition(const ScreenCamera& camera) {
    Entity::updateScreenPosition(camera);
    stunHandler.updateScreenPosition(camera);
    if (isIn(Walking, Running, Drifting)) shownClip().showFrame(truncToInt(frame_counter + 1));
    if (gameOverFall) gameOverFall->updateScreenPosition(camera);
    if (goldenGlow) goldenGlow->tint(*this);
}

void Hero::setState(State state) {
    if (!isOutOfPlay()) stateMachine.setState(state);
}

void Hero::takeOverFrom(Hero& old) {
    old.leavePlay();
    xPos = truncToInt(old.xPos);
    yPos = truncToInt(old.yPos);
    DIRECTION = old.DIRECTION;
    stop();
    sprite->visible = true;
    setState(Standing);
}

void Hero::leavePlay() {
    sprite->visible = false;
    stunHandler.unstun();
    stop();
}

void Hero::hurt(double x, double y, const Entity* source) {
    const std::uint64_t sourceSerial = source ? source->serial : 0;
    if (shrugsOff(sourceSerial)) return;
    lastEnemyHurt = sourceSerial;
    lastStun = getTimer();

    if (stunHandler.isStunned()) {
        SoundSystem::PlaySound("cat_hurt_game_over");
        gameOver();
        if (x > 0) level.particlesManager->hurtImpactParticle(*this, {x, y});
        return;
    }
    lastHitPoint = {x, y};
    setState(IS_IN_WATER ? StunWater : Stun);
    SoundSystem::PlaySound("cat_hurt");
    level.particlesManager->hurtImpactParticle(*this, {x, y});
    level.freezeAction(HitFreezeFrames);
    level.camera->shake(HitShake);
    timePenalty();
}

// Hazards share serial 0, so two different ones count as the same source. After a hit from an
// enemy, that enemy is ignored 400 ms later, while another one gets through.
bool Hero::shrugsOff(std::uint64_t source) const {
    if (walkingIn || isOutOfPlay() || isGold()) return true;
    return getTimer() - lastStun < (source == lastEnemyHurt ? SameSourceGuardMs : AnySourceGuardMs);
}

void Hero::timePenalty() {
    level.topParticlesManager->pushParticle(TimePenaltyParticleSprite, {.at = {centre().x, yPos}});
    Utils.TimerPenalty += PenaltySeconds;
}

void Hero::gameOver() {
    setState(GameOver);
}

void Hero::levelComplete(int spotCentreX, bool secretExit) {
    checkered_spot_center_x = spotCentreX;
    level.IS_SECRET_EXIT = secretExit;
    stateMachine.performAction(HeroAction::LevelComplete);
}
