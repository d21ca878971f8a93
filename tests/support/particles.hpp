#pragma once

#include <vector>

#include "entities/particles/particles_manager.hpp"

/// The live particles of one kind in a pool, in the order of their slots.
inline std::vector<Particle*> particlesOf(const ParticlesManager& pool, const SpriteDef& kind) {
    std::vector<Particle*> found;
    pool.forEach([&](Particle& particle) {
        if (particle.sprite.is(kind)) found.push_back(&particle);
    });
    return found;
}
