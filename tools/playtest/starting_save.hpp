#pragma once

struct GameSlot;

namespace playtest {

class StepWords;

/// Applies the rest of a route's `save` line, such as "own big cat water bells 20".
void editSave(StepWords& words, GameSlot& slot);

}  // namespace playtest
