#pragma once

#include <array>

#include "levels/cutscenes/cutscene.hpp"
#include "levels/tile_value.hpp"

/// The walk-in: the cat runs in from beside the exit door, brakes on its start spot and strikes its pose.
class LevelIntroCutscene : public Cutscene {
public:
    explicit LevelIntroCutscene(Level& level);

    bool hasLetterbox() const override { return false; }

private:
    void runStep() override;

    void waitOutside();
    void runIn();
    void brake();
    void strikePose();
    void awaitPoseEnd();

    /// The cat may start inside a wall, so the cell it stands in and the next are emptied until it has come in.
    int doorwayColumn;
    int doorwayRow;
    std::array<TileValue, 2> doorwayTiles;
};
