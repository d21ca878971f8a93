/*
 * Steps a platform through a fixed cycle: ridden, a short grace, blinking, gone, fading in. Update
 * advances the phases and enter is the one place that changes them, while the contact check holds
 * or drops the cat according to the phase.
 */
#include "levels/collisions/platforms/blue_platform_collision.hpp"

#include "levels/collisions/collisions_manager.hpp"
#include "levels/level.hpp"
#include "levels/level_numbers.hpp"
#include "sound_system.hpp"
#include "sprites/collisions/platform_sprites.hpp"
#include "sprites/game_sprite.hpp"
#include "utils.hpp"

namespace {

constexpr Rect ContactBox{-4, -4, 56, 12};
constexpr int GraceFrames = 10;
constexpr int BlinkFlips = 17;
constexpr int GoneFrames = 120;
constexpr int FadeStepFrames = 3;
constexpr double FadeStep = 0.3;

/// Brittle crystal belongs to the cold; the woods and the coast have old wood that cracks under a cat.
const SpriteDef& lookIn(int level) {
    // A level that is not a real one counts as world 0 and gets the crystal look, without worldOf
    // being asked.
    const int world = isRealLevel(level) ? worldOf(level) : 0;
    if (world == 1) return WoodPlatformCollisionSprite;
    if (world == 2) return DriftwoodPlatformCollisionSprite;
    return BluePlatformCollisionSprite;
}

}  // namespace

BluePlatformCollision::BluePlatformCollision(Level& level, double x, double y)
    : PlatformCollision(level, x, y, lookIn(Utils.CurrentLevel), ContactBox) {}

void BluePlatformCollision::update() {
    switch (phase) {
        case Phase::Visible:
            // Being ridden matters only here: once touched, the platform goes on to vanish even if
            // the cat leaves. A cat that lands during the fade starts the countdown when the
            // platform is Visible again.
            if (isRidden()) enter(Phase::Touched);
            break;
        case Phase::Touched:
            if (++phaseFrames > GraceFrames) enter(Phase::Disappear);
            break;
        case Phase::Disappear: blinkAway(); break;
        case Phase::Invisible:
            if (++phaseFrames > GoneFrames) enter(Phase::Appear);
            break;
        case Phase::Appear: fadeIn(); break;
    }
}

void BluePlatformCollision::checkEntitiesCollision() {
    if (phase != Phase::Invisible && catchesHero()) return holdHero();
    if (!isRidden()) return;
    // The rider has to be let go before the other platforms are checked, so that one of them can
    // take the cat over at once.
    releaseRider();
    level.collisionsManager->checkHeroPlatformsCollision();
}

void BluePlatformCollision::enter(Phase next) {
    phase = next;
    phaseFrames = 0;
    blink.restart();
    // Set from the phase, so that it does not depend on how the blinking left the sprite.
    sprite->visible = phase != Phase::Invisible;
    if (phase == Phase::Appear) sprite->setAlpha(0);
}

void BluePlatformCollision::blinkAway() {
    if (!blink.update(sprite->visible)) return;
    SoundSystem::PlaySound("blue_platform");
    if (blink.flips() == BlinkFlips) enter(Phase::Invisible);
}

void BluePlatformCollision::fadeIn() {
    if (++phaseFrames % FadeStepFrames != 0) return;
    // Alpha goes 0.3, 0.6, 0.9 and then reaches full, so the fade takes four steps, or 12 frames.
    sprite->setAlpha(sprite->alpha() + FadeStep);
    if (sprite->alpha() >= 1) enter(Phase::Visible);
}
