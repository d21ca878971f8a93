#pragma once

#include <memory>
#include <string>

class Level;

/// "Map1_1" to "Map6_9", or "TestMap" for a number that is no level's.
std::string layoutNameOf(int level);

/// Builds the level that `Utils.CurrentLevel` names.
std::unique_ptr<Level> createCurrentLevel();
