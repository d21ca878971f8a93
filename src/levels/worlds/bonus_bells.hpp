#pragma once

#include "levels/script_types.hpp"
#include "levels/worlds/level_plan.hpp"

// Side tasks that are paid with a bell, once in a visit. `slot` says which of the level's collectibles it is.

Maker<LevelScript> bellForBlowing(int count, DecorationType prop, int slot);
Maker<LevelScript> bellForButterflies(int slot);
Maker<LevelScript> bellForDarkCoins(int slot);
