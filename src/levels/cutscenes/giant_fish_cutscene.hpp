#pragma once

#include "levels/cutscenes/brick_cutscene.hpp"

/// Waits for the cat to sink to the floor of the lair, bricks up the way back, and calls the giant fish in.
class GiantFishBossStartCutscene : public BrickCutscene {
public:
    explicit GiantFishBossStartCutscene(Level& level);
};
