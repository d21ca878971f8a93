#pragma once

#include <functional>
#include <map>
#include <vector>

#include "game_utils/state_machine.hpp"

/// One stretch of a level as its camera sees it: how it is framed, and the ways out of it.
///
/// In each frame its `to`, `each` and `otherwise` steps run in the order in which they were given.
class CameraArea {
public:
    using Work = std::function<void()>;
    using Test = std::function<bool()>;

    CameraArea& onEnter(Work work);
    /// A way out. The first whose test holds is taken at once, and the later ones are not tried.
    CameraArea& to(int area, Test test);
    /// Work for every frame, even the one in which the area has just been left.
    CameraArea& each(Work work);
    /// Work for the frames in which no way out above it was taken.
    CameraArea& otherwise(Work work);
    /// A way out that a cutscene or a level script takes.
    CameraArea& on(Action cue, int area);

private:
    friend class AreaMachine;

    struct Step {
        Work work;
        bool runsAfterLeaving = false;
        Test test;
        int destination = 0;
    };
    struct CuedExit {
        Action cue;
        int destination;
    };

    Work entry;
    std::vector<Step> steps;
    std::vector<CuedExit> cuedExits;
};

/// Keeps track of which of its numbered areas a camera is in.
class AreaMachine {
public:
    /// The area of that number, from 1, to be described.
    CameraArea& operator()(int number) { return areas[number]; }

    /// Runs the area's entry, even if it is the current one. An entry may go straight on to another area.
    void enter(int number);
    void update();
    void cue(Action cue);

    /// 0 before the first entry.
    int current() const { return currentArea; }
    int last() const { return lastArea; }

private:
    std::map<int, CameraArea> areas;
    int currentArea = 0;
    int lastArea = 0;
};
