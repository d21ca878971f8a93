#pragma once

#include "entities/particles/particle.hpp"

/// What a particle of this kind does each step, after it has moved. Null for a sprite that is no particle.
Particle::Rule findParticleRule(const SpriteDef& kind);

/// The rule of a used key or bell: it appears, and then blinks, more shown than hidden.
void showUsedItem(Particle& particle);
