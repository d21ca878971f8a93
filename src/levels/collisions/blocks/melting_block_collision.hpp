#pragma once

#include <optional>

#include "entities/particles/particle_launch.hpp"
#include "levels/collisions/blocks/block_collision.hpp"

/// A block that a bird helper can undo with a touch, in a cloud of vapour.
class MeltingBlockCollision : public BlockCollision {
public:
    /// Only the first call counts.
    void melt();
    bool isMelting() const { return IS_MELTING; }

protected:
    using BlockCollision::BlockCollision;

    virtual void startMelting() = 0;
    /// One frame of steaming: the puff that is due in it, if one is.
    std::optional<ParticleLaunch> nextPuff(int shortestWait);

private:
    bool IS_MELTING = false;
    int framesToNextPuff = 0;
};
