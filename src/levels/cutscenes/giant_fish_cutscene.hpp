#pragma once

#include "levels/cutscenes/sequence_cutscene.hpp"

/// Waits for the cat to sink to the floor of the lair, bricks up the way back, and calls the giant fish in.
class GiantFishBossStartCutscene : public SequenceCutscene {
public:
    explicit GiantFishBossStartCutscene(Level& level);
};
