#pragma once

#include "base/direction.hpp"
#include "levels/cutscenes/cutscene.hpp"

/// A cat without a lamp runs back out of the dark, until its middle has passed `entrance_xPos`. A cat that gets no
/// nearer for a second (a wall, deep water) is put there.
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
    double nearest = 0;
    int framesWithoutProgress = 0;
};
