#pragma once

#include "levels/script_types.hpp"

class LevelData;

/// Writes a record's area into the collision grid if it is ground, a slope, a ceiling or the like, and says so.
/// Such an area has no picture and does nothing afterwards, so no object is kept for it.
bool stampTileArea(LevelData& levelData, const CollisionRecord& record);
