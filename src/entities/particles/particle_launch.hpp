#pragma once

#include <optional>

#include "base/geometry.hpp"
#include "base/handle.hpp"

/// A spot that its owner keeps up to date for particles to watch: a geyser's head, or the place above a helper.
struct ParticleTarget : Trackable {
    Point at;
};

/// How a particle starts. Name only what its kind uses:
///
///     pool.pushParticle(SnowParticleSprite, {.at = centre(), .velocity = {1, -2}, .picture = 2, .gravity = 0.1});
struct ParticleLaunch {
    Point at;
    Point velocity;
    /// What a step leaves of the velocity, before the move.
    double friction = 1;

    /// For the sprites that have several clips.
    int clip = 1;
    /// Holds the clip on this picture, counted from 1. Without it the clip plays.
    std::optional<int> picture;
    bool mirrored = false;
    bool upsideDown = false;

    /// Where the sway, wobble or bob starts, in radians.
    double phase = 0;
    /// Pollen, ash and candle smoke: radians a step, and the height that the bob grows to.
    double bobSpeed = 0;
    double bobHeight = 0;
    /// Snow puffs.
    double gravity = 0;
    /// Bubbles: a factor on how fast they rise. Leaves, snowflakes and backdrop rocks: extra falling speed.
    double speed = 0;

    /// Bubbles, backdrop rocks, dust, debris and explosions: the steps spent hidden.
    int delay = 0;
    /// Dust and debris: does not move until the delay is over.
    bool startsStill = false;
    /// Sparkles, chimney smoke and wisps: the steps before they start to blink.
    int lifetime = 0;

    /// Mud and sparks: the y of the surface they fall back into; a spark with none ends on the ground.
    /// Stream bubbles and air: the x, or the y if `upright`, where the stream ends.
    double limit = 0;
    bool upright = false;
    /// Sleep marks.
    bool driftsLeft = false;
    /// A geyser bubble rises to it, and the hint mark hovers over it.
    Handle<ParticleTarget> target;
};
