#pragma once

#include <string_view>
#include <vector>

#include "base/direction.hpp"
#include "levels/script_types.hpp"

class LevelData;
struct LayoutClip;

/// Reads a level's layout once, into the placement records that the managers build their objects from.
struct ScriptsManager {
    /// Also writes the bounds, the camera margins and the butterfly spots into `levelData`, and builds its grid.
    ScriptsManager(const LayoutClip& levelMap, LevelData& levelData);

    /// Where the cat starts: its top-left corner.
    int initialXPos = 0;
    int initialYPos = 0;
    Direction initialDirection = LEFT;
    int goldenCatXPos = 0;
    int goldenCatYPos = 0;

    // Each list is in stacking order, the back-most first.
    std::vector<TileRecord> levelTiles;
    std::vector<CollisionRecord> levelCollisions;
    std::vector<DecorationRecord> levelDecorations;
    std::vector<ItemRecord> levelItems;
    std::vector<EnemyRecord> levelEnemies;
    std::vector<GroupRecord> levelGroups;
    std::vector<NPCRecord> levelNPCs;
};

/// Whether anything in the game reads symbols of this class: the parser, or an object that looks for its markers.
bool isKnownSymbolClass(std::string_view symbolClass);
