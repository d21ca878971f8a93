#pragma once

struct GameSlot;

namespace playtest {

class StepWords;

/// Applies the rest of a route's `save` line, such as "own big cat water bells 20".
void editSave(StepWords& words, GameSlot& slot);

/// Puts levels 1 to `level` on the map.
void revealUpTo(int level, GameSlot& slot);

}  // namespace playtest
