#pragma once

#include <array>

/// Levels 1-48 are the six worlds of eight, 49-54 their secret levels. Any other number is the test level.
inline constexpr int LevelCount = 54;

constexpr bool isRealLevel(int level) {
    return level >= 1 && level <= LevelCount;
}

inline constexpr int MaxItemsInLevel = 3;

/// The bit of a level's collectible in a mask, or 0 for an index that no collectible has.
constexpr int itemBit(int index) {
    return index >= 0 && index < MaxItemsInLevel ? 1 << index : 0;
}

/// All of a player's progress. The level arrays are indexed by level number - 1.
struct GameSlot {
    /// The entries of `gameVariables`.
    enum Variable : int {
        VARIABLE_CAT = 0,     ///< 0 grey, 1 big, 2 water, 3 dark, 4 small, 5 glide.
        VARIABLE_MAP = 1,     ///< The map camera's x when a level was last chosen.
        VARIABLE_HELPER = 2,  ///< The summoned helper, 1-7, or 0.
        VARIABLE_DEATHS = 3,
        VARIABLE_SNOWMEN = 4,
        VARIABLE_COINS = 5,        ///< Coins ever picked up; the purse is in the inventory.
        VARIABLE_FLY = 6,          ///< Butterflies caught.
        VARIABLE_WATER = 7,        ///< Frames spent in water.
        VARIABLE_HELP_USED = 8,    ///< A bit for each helper that has been summoned.
        VARIABLE_LAST_DAY_2 = 10,  ///< The weekday of the last free helper, or -1.
        VARIABLE_RATE_GAME = 11,
        VARIABLE_DOUBLE_TAP = 12,  ///< Sensitivity: 0 low, 1 normal, 2 high.
        VARIABLE_FIRST_BOOT = 20,
        VARIABLE_RATE_REWARD = 21,
    };

    static constexpr int LevelEntries = 300;
    static constexpr int CounterEntries = 64;
    static constexpr int NoTime = -1;

    /// A new game.
    constexpr GameSlot() {
        levelSeqUnlocked[0] = true;
        levelTime.fill(NoTime);
        gameVariables[VARIABLE_LAST_DAY_2] = -1;
        gameVariables[VARIABLE_DOUBLE_TAP] = 1;
    }

    friend bool operator==(const GameSlot&, const GameSlot&) = default;

    std::array<bool, LevelEntries> levelUnlocked{};     ///< The map has revealed the level.
    std::array<bool, LevelEntries> levelSeqUnlocked{};  ///< The level has been earned.
    std::array<bool, LevelEntries> doorUnlocked{};      ///< By door id.
    std::array<int, LevelEntries> levelTime{};          ///< The best time in seconds.
    std::array<int, LevelEntries> levelItems{};         ///< A bit for each collectible taken in a won run.
    std::array<int, LevelEntries> gameProgression{};    ///< One-time story and gate flags.
    std::array<int, CounterEntries> gameVariables{};
    std::array<int, CounterEntries> playerInventory{};  ///< By item id.
};
