#pragma once

#include "game_utils/game_slot.hpp"

inline constexpr int LevelsPerWorld = 8;
/// The last of the six worlds' own levels. The secret levels follow it, one for each world.
inline constexpr int FinalLevel = 48;
/// Two secret levels whose games hide their prizes.
inline constexpr int ThreePotsLevel = 49;
inline constexpr int MudGameLevel = 54;

constexpr bool isSecretLevel(int level) {
    return level > FinalLevel && level <= LevelCount;
}

/// From 1 to 6, for a real level.
constexpr int worldOf(int level) {
    return isSecretLevel(level) ? level - FinalLevel : (level - 1) / LevelsPerWorld + 1;
}

/// From 1 to 8 within its world, and 9 for a secret level.
constexpr int numberInWorld(int level) {
    return isSecretLevel(level) ? LevelsPerWorld + 1 : (level - 1) % LevelsPerWorld + 1;
}

/// The fifth level of every world is its town.
constexpr bool isTownLevel(int level) {
    return isRealLevel(level) && numberInWorld(level) == 5;
}
