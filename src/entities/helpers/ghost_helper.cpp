/*
 * Measures how near the cat is to an undiscovered spot and turns that into the wait between two
 * calls. The ghost has no states of its own: it follows the cat as Helper does, and its work sits
 * in act. afterMove then moves the anchor of the marks along with the ghost.
 */
#include "entities/helpers/ghost_helper.hpp"

#include <algorithm>

#include "entities/hero.hpp"
#include "entities/particles/particles_manager.hpp"
#include "levels/collisions/collisions_manager.hpp"
#include "levels/collisions/mistery_collision.hpp"
#include "levels/level.hpp"
#include "sound_system.hpp"
#include "sprites/helpers/helper_sprites.hpp"

namespace {

constexpr double ShortestWait = 20;
constexpr double LongestWait = 120;
constexpr Point MarkOffset{2, -12};

}  // namespace

GhostHelper::GhostHelper(Level& level) : Helper(level, GhostHelperSprite, SeaRule::Dive, {}) {}

std::optional<double> GhostHelper::senseSecret() const {
    std::optional<double> remoteness;
    for (MisteryCollision* spot : level.collisionsManager->collisions.all<MisteryCollision>()) {
        // Leaving out a radius of zero also keeps the division below sound.
        if (spot->isConditionReached() || spot->RADIUS <= 0) continue;
        const double gap = distance(spot->position(), level.hero().midPoint());
        if (gap <= spot->RADIUS) remoteness = gap / spot->RADIUS;
    }
    return remoteness;
}

void GhostHelper::act() {
    // The wait goes with the square of the remoteness: 120 frames at the rim, 120 * 0.25 = 30
    // halfway in, and never less than 20.
    const std::optional<double> remoteness = senseSecret();
    // The count is the egg's too: close to a secret, the ghost is too excited to hatch.
    if (!remoteness || ++stateFrames < std::max(LongestWait * *remoteness * *remoteness, ShortestWait)) return;
    stateFrames = 0;
    SoundSystem::PlaySound("ghost_hint");
    level.topParticlesManager->pushParticle(ExclamationMarkParticleSprite, {.at = overhead.at, .target = &overhead});
}

void GhostHelper::afterMove() {
    overhead.at = bobbingPosition() + Point{sign(DIRECTION) * MarkOffset.x, MarkOffset.y};
}
