/*
 * Drives the ladder of steps: each update counts the frame before the step runs, and an ended
 * cutscene stays ended.
 */
#include "levels/cutscenes/cutscene.hpp"

#include <utility>

#include "levels/level.hpp"

void Cutscene::update() {
    if (dead) return;
    ++stepFrames;
    runStep();
}

void Cutscene::advance() {
    ++PROGRESSION;
    stepFrames = 0;
}

std::function<void()> Cutscene::advanceLater() {
    return [self = Handle<Cutscene>(this)] {
        if (self) self->advance();
    };
}

void Cutscene::end() {
    // The flag is set before the end effects run, so a second call returns here and the effects
    // happen once.
    if (std::exchange(dead, true)) return;
    overState();
    level.endCutscene();
}
