/*
 * Moves short-lived sprites over the world map and frees them when they end. Particles go into a
 * ring of slots; each update advances the occupied ones and drops the sprite of one that reports
 * its end, while a separate pass sets screen positions from the camera. Both passes skip a slot
 * without a sprite.
 */
#include "interfaces/map/map_particles.hpp"

#include <cmath>

#include "base/numbers.hpp"
#include "interfaces/map/map_camera.hpp"
#include "sprites/map/map_sprites.hpp"
#include "utils.hpp"

namespace {

constexpr int SmokeSteadyFrames = 3;
constexpr int SmokeToggles = 11;

constexpr int SparkleCount = 4;
constexpr double SparkleSpeed = 8;
constexpr double SparkleFriction = 0.7;
/// The large sparkles, and the small ones between them.
constexpr int SparkleDelays[]{15, 10};
constexpr int SparkleBlinkFrames = 3;
constexpr int SparkleToggles = 7;

/// Shows or hides the sprite as it is after so many toggles, and tells whether any are left.
bool blink(GameSprite& sprite, int toggles, int limit) {
    // Negative counts stand for the steady time before the blinking. Smoke of age 4 has count 1
    // and is hidden, age 5 shows it again, and at age 14 the count reaches 11 and ends it.
    sprite.visible = toggles <= 0 || toggles % 2 == 0;
    return toggles < limit;
}

}  // namespace

bool MapParticle::update() {
    // Friction comes before the step, so a sparkle's speed of 8 moves it by 5.6 and then 3.92, and
    // a particle with the default friction of 0 stays put.
    velocity = velocity * friction;
    position = position + velocity;
    ++age;
    if (sprite->is(SmokeMapParticleSprite)) return blink(*sprite, age - SmokeSteadyFrames, SmokeToggles);
    if (sprite->is(MapYellowSparkleParticleSprite)) {
        // With a delay of 15, the first hidden frame is at age 17, where 3 / 3 gives 1, and the
        // sparkle ends at age 35, where 21 / 3 gives 7.
        return blink(*sprite, (age - delay + 1) / SparkleBlinkFrames, SparkleToggles);
    }
    return !sprite->gfxHandleClip().isComplete();
}

MapParticle& MapParticlesManager::pushParticle(const SpriteDef& def, Point position, Point velocity, double friction) {
    MapParticle& slot = particles[nextSlot];
    // After the last slot the turn returns to the first, so a push into a full ring replaces the
    // oldest particle even if it is still running.
    nextSlot = (nextSlot + 1) % particles.size();
    slot = {std::make_unique<GameSprite>(def, *Utils.topWorld), position, velocity, friction};
    return slot;
}

void MapParticlesManager::itemSparkles(Point centre) {
    for (int i = 0; i < SparkleCount; ++i) {
        const double angle = (i + randomUnit()) * 2 * Pi / SparkleCount;
        const Point velocity = Point{std::sin(angle), std::cos(angle)} * SparkleSpeed;
        MapParticle& sparkle = pushParticle(MapYellowSparkleParticleSprite, centre, velocity, SparkleFriction);
        sparkle.sprite->gfxHandleClip().showFrame(1 + i % 2);
        sparkle.delay = SparkleDelays[i % 2];
    }
}

void MapParticlesManager::update() {
    for (MapParticle& particle : particles) {
        if (particle.sprite && !particle.update()) particle.sprite.reset();
    }
}

void MapParticlesManager::updateScreenPosition(const MapCamera& camera) {
    for (MapParticle& particle : particles) {
        if (particle.sprite) camera.place(*particle.sprite, particle.position);
    }
}
