#pragma once

#include "base/direction.hpp"
#include "levels/cutscenes/cutscene.hpp"

/// A cat without a lamp runs back out of the dark, until its middle has passed `entrance_xPos`.
class DarkAreaCutscene : public Cutscene {
public:
    DarkAreaCutscene(Level& level, double entranceX, Direction way)
        : Cutscene(level), entrance_xPos(entranceX), way(way) {}

    bool hasLetterbox() const override { return false; }

private:
    void runStep() override;
    void runOut();
    void stop();

    const double entrance_xPos;
    const Direction way;
};
