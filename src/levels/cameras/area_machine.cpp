/*
 * Scripts a camera as numbered areas: the chained calls append steps to an area, entering one
 * makes it current, and an update or a cue may lead from there to the next.
 */
#include "levels/cameras/area_machine.hpp"

#include <algorithm>
#include <utility>

CameraArea& CameraArea::onEnter(Work work) {
    entry = std::move(work);
    return *this;
}

CameraArea& CameraArea::to(int area, Test test) {
    steps.push_back({.test = std::move(test), .destination = area});
    return *this;
}

CameraArea& CameraArea::each(Work work) {
    steps.push_back({.work = std::move(work), .runsAfterLeaving = true});
    return *this;
}

CameraArea& CameraArea::otherwise(Work work) {
    steps.push_back({.work = std::move(work)});
    return *this;
}

CameraArea& CameraArea::on(Action cue, int area) {
    cuedExits.push_back({cue, area});
    return *this;
}

void AreaMachine::enter(int number) {
    // The switch comes before the entry, so an entry that goes straight on to another area is
    // itself recorded as the last one.
    lastArea = std::exchange(currentArea, number);
    if (const CameraArea& area = areas[number]; area.entry) area.entry();
}

void AreaMachine::update() {
    bool hasLeft = false;
    // The loop keeps to the steps of the area it began in; those of a new area wait for the next
    // update.
    for (const CameraArea::Step& step : areas[currentArea].steps) {
        if (hasLeft && !step.runsAfterLeaving) continue;
        if (step.work) {
            step.work();
        } else if (step.test()) {
            hasLeft = true;
            enter(step.destination);
        }
    }
}

void AreaMachine::cue(Action cue) {
    const auto& exits = areas[currentArea].cuedExits;
    const auto exit = std::ranges::find(exits, cue, &CameraArea::CuedExit::cue);
    if (exit != exits.end()) enter(exit->destination);
}
