#pragma once

#include <span>

#include "base/geometry.hpp"
#include "levels/collisions/blocks/block_collision.hpp"
#include "levels/cutscenes/sequence_cutscene.hpp"
#include "levels/tile_value.hpp"


/// A cutscene that walls an arena in with small bricks, or bursts them. Each brick comes after a beat of 16 frames.
class BrickCutscene : public SequenceCutscene {
protected:
    using SequenceCutscene::SequenceCutscene;

    static constexpr int BrickBeat = 16;

    void layBricks(std::span<const Point> places, TileValue cell = TileValue::Solid, BrickStuff stuff = BrickStuff::Clay);
    void burstBricks(std::span<const Point> places);
    /// At once. The big cat may have been there first, so a brick that is null or gone by then is skipped.
    void burst(SmallBrickCollision* brick);
};
