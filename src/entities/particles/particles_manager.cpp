/*
 * Runs a ring of particle slots: a push builds a particle in the next slot, destroying what was
 * there, and hangs its sprite on a layer. The updates then step and place whatever the slots hold.
 */
#include "entities/particles/particles_manager.hpp"

#include "utils.hpp"

Particle& ParticlesManager::pushParticle(const SpriteDef& kind, const ParticleLaunch& launch) {
    auto& slot = particles[nextSlot];
    nextSlot = (nextSlot + 1) % particlesAmount;
    ++launches;
    slot = std::make_unique<Particle>(level, kind, launch);

    // The coins label goes on the game movie instead of the manager's layer, where
    // `updatePostScreenPositions` can lift it.
    Container& layer = slot->sprite.is(FiftyCoinsParticleSprite) ? *Utils.gameMovie : container;
    layer.addChild(slot->sprite);
    return *slot;
}

Particle& ParticlesManager::pushBackParticle(const SpriteDef& kind, const ParticleLaunch& launch) {
    Particle& particle = pushParticle(kind, launch);
    particle.sprite.sendToBack();
    return particle;
}

void ParticlesManager::update() {
    for (auto& slot : particles) {
        if (!slot) continue;
        // A step may push a particle into this very slot, so the slot lets go until the step is over.
        auto particle = std::move(slot);
        particle->update();
        // A particle that died, or whose slot was refilled during its step, is destroyed as
        // `particle` goes out of scope.
        if (!slot && !particle->dead) slot = std::move(particle);
    }
}

void ParticlesManager::updateScreenPositions(const ScreenCamera& camera) {
    forEach([&](Particle& particle) { particle.updateScreenPosition(camera); });
}

void ParticlesManager::updatePostScreenPositions() {
    forEach([](Particle& particle) {
        if (particle.sprite.is(FiftyCoinsParticleSprite)) particle.sprite.bringToFront();
    });
}
