#pragma once

#include <memory>
#include <string>

class Level;
struct LayoutClip;
struct LevelPlan;

/// "Map1_1" to "Map6_9", or "TestMap" for a number that is no level's.
std::string layoutNameOf(int level);
/// The level's camera and scripts. The test level has none.
LevelPlan planOf(int level);

std::unique_ptr<Level> createLevel(LayoutClip layout, LevelPlan plan);
/// Builds the level that `Utils.CurrentLevel` names.
std::unique_ptr<Level> createCurrentLevel();
