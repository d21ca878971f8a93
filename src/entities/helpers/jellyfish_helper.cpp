/*
 * Keeps the jellyfish between the cat and an enemy and blows one bubble per shot, by one set of
 * figures in the air and another under water. The set goes by the jellyfish's own IS_IN_WATER and
 * not by the cat's. It is looked up at each use, except for the least distance, which afterMove
 * stores once a frame.
 */
#include "entities/helpers/jellyfish_helper.hpp"

#include <cmath>

#include "entities/bullets/bullets_manager.hpp"
#include "entities/enemies/enemy.hpp"
#include "entities/hero.hpp"
#include "game_utils/random.hpp"
#include "levels/level.hpp"
#include "sound_system.hpp"
#include "sprites/helpers/helper_sprites.hpp"
#include "utils.hpp"

namespace {

struct Tactics {
    double minDistance;
    double hoverHeight;
    /// Radians to either side.
    double spread;
    int coolDownFrames;
};

constexpr Tactics InAir{.minDistance = 32, .hoverHeight = 24, .spread = 0.25, .coolDownFrames = 20};
constexpr Tactics InWater{.minDistance = 16, .hoverHeight = 0, .spread = 0, .coolDownFrames = 5};

constexpr int LeadFrames = 2;
constexpr double BubbleSpeed = 2;
constexpr int BubblePictures = 2;

const Tactics& tacticsOf(const Entity& jellyfish) {
    return jellyfish.IS_IN_WATER ? InWater : InAir;
}

}  // namespace

JellyfishHelper::JellyfishHelper(Level& level) : AttackerHelper(level, JellyfishHelperSprite, SeaRule::Dive) {}

bool JellyfishHelper::canBeAttacked(const Enemy& enemy) const {
    return distance(level.hero().midPoint(), enemy.midPoint()) >= MIN_DISTANCE;
}

Point JellyfishHelper::attackPoint(const Enemy& enemy) const {
    // With the cat at (100, 200) and the enemy at (180, 200), this is (140, 176) in the air and
    // (140, 200) under water.
    return (level.hero().midPoint() + enemy.midPoint()) * 0.5 - Point{0, tacticsOf(*this).hoverHeight};
}

void JellyfishHelper::keepAfter(const Enemy& enemy) {
    steerToward(attackPoint(enemy));
    // During the cool-down it flies on after the enemy but keeps its facing.
    if (isIn(Attacking)) DIRECTION = enemy.getMidXPos() > xPos ? RIGHT : LEFT;
}

void JellyfishHelper::shoot() {
    // If the target was lost during the clip, there is neither a bubble nor a sound.
    if (!target) return;
    const Point aim = target->midPoint() + Point{LeadFrames * target->xVel, 0};
    const double spread = tacticsOf(*this).spread;
    const double angle = getAngle(aim - bobbingPosition()) + randomBetween(-spread, spread);
    // Goes by height, while IS_IN_WATER changes only 8 pixels past the surface. On the way down
    // through those pixels the bubble is already the underwater kind, but it still has the spread
    // of the air.
    const bool isSubmerged = Utils.SEA_LEVEL > 0 && yPos >= Utils.SEA_LEVEL;

    SoundSystem::PlaySound("bubble_attack");
    Bullet& bubble =
        level.bulletsManager->pushBackBullet(isSubmerged ? BulletKind::UnderwaterBubble : BulletKind::Bubble,
                                             bobbingPosition(), Point{std::cos(angle), std::sin(angle)} * BubbleSpeed);
    bubble.shownClip().showFrame(1 + randomInt(BubblePictures));
}

int JellyfishHelper::coolDownFrames() const {
    return tacticsOf(*this).coolDownFrames;
}

void JellyfishHelper::afterMove() {
    // Has to follow the move, in which the jellyfish may cross the surface. canBeAttacked uses the
    // new value from the next frame on.
    MIN_DISTANCE = tacticsOf(*this).minDistance;
}

void JellyfishHelper::splash() {
    SoundSystem::PlaySound("water_splash");
    AttackerHelper::splash();
}
