#pragma once

#include <memory>

#include "base/slot_list.hpp"
#include "levels/cutscenes/cutscene.hpp"

/// Runs the level's cutscenes in the order in which they were started, and drops them when they are over.
class CutscenesManager {
public:
    void add(std::unique_ptr<Cutscene> cutscene);
    void update();
    void updateScreenPositions(const ScreenCamera& camera);

    /// The oldest that still runs, if any.
    Cutscene* getCurrentCutscene();

private:
    SlotList<Cutscene> cutscenes;
};
