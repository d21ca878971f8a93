#pragma once

#include "entities/blink.hpp"
#include "levels/collisions/blocks/melting_block_collision.hpp"

/// A slippery block that the fire bird melts away, freeing the coins inside.
class IceBlockCollision : public MeltingBlockCollision {
public:
    IceBlockCollision(Level& level, double x, double y, BlockSize size);

    void update() override;

private:
    void startMelting() override;
    void meltAway();

    Blink blink{4, 2};
};
