#pragma once

#include <optional>

#include "entities/helpers/helper.hpp"
#include "entities/particles/particle_launch.hpp"

/// Senses secrets that are still to be found, and calls out the more often the nearer the cat comes to one.
class GhostHelper final : public Helper {
public:
    explicit GhostHelper(Level& level);

private:
    void act() override;
    void afterMove() override;

    /// How far the cat is from a secret that the ghost senses: 0 on it, and 1 at the rim of its circle.
    std::optional<double> senseSecret() const;

    /// Where its exclamation marks start from, and which they follow.
    ParticleTarget overhead;
};
